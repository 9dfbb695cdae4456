#include "engine/core/methods.h"

#include <map>
#include <set>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    bool (*isInstance)(const Object&);
    MethodArgKind kind;
    detail::MethodCall call;
};

struct Table {
    std::map<std::string, std::vector<Entry>, std::less<>> byName;  // registration order per name
    std::set<std::pair<std::type_index, std::string>, std::less<>> reported;
};

// Built on first use: registrations run from static initialisers in any order.
Table& table() {
    static Table instance;
    return instance;
}

// The entries of that name and kind the target is an instance of.
std::vector<const Entry*> candidates(const Object& target, std::string_view name, MethodArgKind kind) {
    std::vector<const Entry*> found;
    const auto& byName = table().byName;
    const auto entries = byName.find(name);
    if (entries == byName.end()) return found;
    for (const Entry& entry : entries->second) {
        if (entry.kind == kind && entry.isInstance(target)) found.push_back(&entry);
    }
    return found;
}

// The nearest class on the target's registered base chain wins; a class off the chain (an interface,
// an unregistered base) comes after, in registration order.
const Entry* nearest(const Object& target, const std::vector<const Entry*>& found) {
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();
    std::type_index type = typeid(target);
    for (;;) {
        for (const Entry* entry : found) {
            if (entry->type == type) return entry;
        }
        const TypeInfo* info = TypeRegistry::find(type);
        if (!info || !info->base) return found.front();
        type = *info->base;
    }
}

const Entry* find(const Object& target, std::string_view name, MethodArgKind kind) {
    return nearest(target, candidates(target, name, kind));
}

// The kinds that name does take on this target, as " (it takes an int)", or nothing.
std::string takenKinds(const Object& target, std::string_view name) {
    std::string kinds;
    for (MethodArgKind kind : {MethodArgKind::None, MethodArgKind::Float, MethodArgKind::Int, MethodArgKind::Bool,
                               MethodArgKind::Text}) {
        if (!find(target, name, kind)) continue;
        if (!kinds.empty()) kinds += " or ";
        kinds += describeKind(kind);
    }
    return kinds.empty() ? kinds : " (it takes " + kinds + ")";
}

void reportMissing(const Object& target, std::string_view name, MethodArgKind kind) {
    auto key = std::make_pair(std::type_index(typeid(target)), std::string(name));
    if (!table().reported.insert(std::move(key)).second) return;
    const std::string taken = takenKinds(target, name);
    log::error("Methods::invoke: " + target.typeName() + " has no method \"" + std::string(name) + "\" taking " +
               std::string(describeKind(kind)) + (taken.empty() ? "; register it with ENGINE_METHOD" : taken));
}

}  // namespace

// Scene data switches objects and components on and off by name.
ENGINE_METHOD(GameObject, setActive)
ENGINE_METHOD(Component, setEnabled)

std::string_view describeKind(MethodArgKind kind) {
    switch (kind) {
    case MethodArgKind::None: return "nothing";
    case MethodArgKind::Float: return "a float";
    case MethodArgKind::Int: return "an int";
    case MethodArgKind::Bool: return "a bool";
    case MethodArgKind::Text: return "a text";
    }
    return "an unknown argument";
}

void Methods::addEntry(std::type_index type, IsInstance isInstance, std::string name, MethodArgKind kind,
                       detail::MethodCall call) {
    std::vector<Entry>& entries = table().byName[std::move(name)];
    for (Entry& entry : entries) {
        if (entry.type == type && entry.kind == kind) {
            entry.call = std::move(call);
            return;
        }
    }
    entries.push_back({type, isInstance, kind, std::move(call)});
}

bool Methods::invokeWith(Object& target, std::string_view name, const MethodArgument& argument) {
    if (!target.isAlive()) return false;
    const MethodArgKind kind = kindOf(argument);
    const Entry* entry = find(target, name, kind);
    if (!entry) {
        reportMissing(target, name, kind);
        return false;
    }
    // A copy: the method may register methods, which can move the entry.
    const detail::MethodCall call = entry->call;
    call(target, argument);
    return true;
}

bool Methods::invoke(Object& target, std::string_view name) { return invokeWith(target, name, {}); }

bool Methods::invoke(Object& target, std::string_view name, float value) {
    return invokeWith(target, name, MethodArgument(std::in_place_type<float>, value));
}

bool Methods::invoke(Object& target, std::string_view name, int value) {
    return invokeWith(target, name, MethodArgument(std::in_place_type<int>, value));
}

bool Methods::invoke(Object& target, std::string_view name, bool value) {
    return invokeWith(target, name, MethodArgument(std::in_place_type<bool>, value));
}

bool Methods::invoke(Object& target, std::string_view name, std::string_view text) {
    return invokeWith(target, name, MethodArgument(std::in_place_type<std::string>, text));
}

bool Methods::has(const Object& target, std::string_view name, MethodArgKind kind) {
    return find(target, name, kind) != nullptr;
}

}  // namespace engine
