/*
 * Keeps one process-wide table of class descriptions and answers lookups by run-time type, full
 * name and simple name. The header's templates build a TypeInfo and hand it to addType, which
 * either stores and indexes it or refuses it whole. Base classes are held as type indexes and
 * looked up again on each walk, so a derived class may register before its base. Creation by name
 * goes through find and then the factory kept in the entry.
 */
#include "engine/data/type_registry.h"

#include <map>
#include <unordered_map>

#include "engine/base/demangle.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// The maps point into `types`, which owns the entries. Nothing is ever removed, so the pointers
// that lookups hand out last as long as the registry. The transparent std::less<> lets a
// string_view be looked up without building a string.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;  // registration order; pointers stay valid
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byFullName;
    std::map<std::string, const TypeInfo*, std::less<>> bySimpleName;  // the first registered wins
};

// Built on first use: registrations run from static initialisers in any order.
Registry& registry() {
    static Registry instance;
    return instance;
}

const TypeInfo* baseOf(const TypeInfo& info) {
    return info.base ? TypeRegistry::find(*info.base) : nullptr;
}

}  // namespace

TypeInfo TypeRegistry::makeInfo(std::string fullName, std::type_index type, std::optional<std::type_index> base) {
    // The parts are cut out before fullName is moved into the result. "A.B.Class" gives the simple
    // name "Class" and the root "A"; "Class" alone gives "Class" and an empty root; "A." gives an
    // empty simple name, which addType refuses.
    size_t lastDot = fullName.rfind('.');
    std::string simpleName = lastDot == std::string::npos ? fullName : fullName.substr(lastDot + 1);
    std::string root = lastDot == std::string::npos ? std::string() : fullName.substr(0, fullName.find('.'));
    return TypeInfo{std::move(fullName), std::move(simpleName), std::move(root), type, base, false, false, {}, {}};
}

void TypeRegistry::addType(TypeInfo info) {
    Registry& r = registry();
    // All checks come before the first write, so a refused entry leaves no trace in the maps.
    if (info.fullName.empty() || info.simpleName.empty()) {
        log::error("TypeRegistry::add: empty class name for " + demangle(info.type.name()));
        return;
    }
    if (auto known = r.byType.find(info.type); known != r.byType.end()) {
        // Registering a type again under the same name is silent; a different name is logged.
        // Either way the first entry stays.
        if (known->second->fullName != info.fullName) {
            log::error("TypeRegistry::add: " + demangle(info.type.name()) + " is already registered as " +
                       known->second->fullName + "; \"" + info.fullName + "\" ignored");
        }
        return;
    }
    if (r.byFullName.contains(info.fullName)) {
        log::error("TypeRegistry::add: the name \"" + info.fullName + "\" is taken; " +
                   demangle(info.type.name()) + " not registered");
        return;
    }
    auto& stored = r.types.emplace_back(std::make_unique<TypeInfo>(std::move(info)));
    r.byType.emplace(stored->type, stored.get());
    r.byFullName.emplace(stored->fullName, stored.get());
    // emplace keeps an existing key: after "A.Item" and then "B.Item", "Item" finds the first, and
    // the second needs its full name.
    r.bySimpleName.emplace(stored->simpleName, stored.get());
}

void TypeRegistry::logNotA(std::string_view name, std::type_index base) {
    log::error("TypeRegistry::createAs: \"" + std::string(name) + "\" is not a " + nameOf(base));
}

const TypeInfo* TypeRegistry::find(std::type_index type) {
    const Registry& r = registry();
    auto found = r.byType.find(type);
    return found == r.byType.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::findFullName(std::string_view fullName) {
    const Registry& r = registry();
    auto found = r.byFullName.find(fullName);
    return found == r.byFullName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    if (const TypeInfo* info = findFullName(name)) return info;
    const Registry& r = registry();
    auto found = r.bySimpleName.find(name);
    if (found != r.bySimpleName.end()) return found->second;
    // The miss is logged here, so both create overloads return nullptr without a message of their
    // own.
    log::warning("TypeRegistry: no class named \"" + std::string(name) + "\"");
    return nullptr;
}

std::unique_ptr<Reflected> TypeRegistry::create(std::string_view name) {
    const TypeInfo* info = find(name);
    if (!info) return nullptr;
    if (!info->factory) {
        log::error("TypeRegistry::create: " + info->fullName +
                   (info->isAbstract ? " is abstract" : " needs a constructor argument"));
        return nullptr;
    }
    return info->factory();
}

std::unique_ptr<Reflected> TypeRegistry::create(std::string_view name, std::string arg) {
    const TypeInfo* info = find(name);
    if (!info) return nullptr;
    if (!info->factoryWithArg) {
        log::error("TypeRegistry::create: " + info->fullName + " has no constructor taking a text");
        return nullptr;
    }
    return info->factoryWithArg(std::move(arg));
}

bool TypeRegistry::isSubclassOf(const TypeInfo& info, std::type_index base) {
    // Each base index is compared before it is looked up, so a direct base counts even when it is
    // not registered. The walk ends at the first unregistered base: with C from B from A and B not
    // registered, C is a subclass of B but not of A.
    for (const TypeInfo* current = &info; current && current->base; current = baseOf(*current)) {
        if (*current->base == base) return true;
    }
    return false;
}

std::vector<const TypeInfo*> TypeRegistry::subclassesOf(std::type_index base) {
    std::vector<const TypeInfo*> found;
    for (const auto& info : registry().types) {
        if (!info->isAbstract && !info->isInterface && isSubclassOf(*info, base)) found.push_back(info.get());
    }
    return found;
}

std::vector<std::string> TypeRegistry::baseChain(const TypeInfo& info) {
    std::vector<std::string> chain;
    // Unlike isSubclassOf, this needs the entry for its name, so an unregistered base is left out
    // and ends the chain.
    for (const TypeInfo* base = baseOf(info); base; base = baseOf(*base)) chain.push_back(base->fullName);
    return chain;
}

std::vector<const TypeInfo*> TypeRegistry::inNamespace(std::string_view root) {
    std::vector<const TypeInfo*> found;
    for (const auto& info : registry().types) {
        if (info->rootNamespace == root) found.push_back(info.get());
    }
    return found;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
    std::vector<const TypeInfo*> found;
    for (const auto& info : registry().types) found.push_back(info.get());
    return found;
}

std::string TypeRegistry::nameOf(std::type_index type) {
    const TypeInfo* info = find(type);
    return info ? info->fullName : demangle(type.name());
}

}  // namespace engine
