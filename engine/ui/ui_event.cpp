/*
 * Converts an event's persistent calls to and from scene data. Reading goes from
 * readPersistentCalls() to readCall() for an element, which takes the target and method, then the
 * argument, and last runs checkCall() on the finished call. Errors make the whole read fail, while
 * warnings leave the call in place. Writing produces the same members, so its output can be read
 * back. Both directions share one table that ties an argument's member name to its kind.
 */
#include "engine/ui/ui_event.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/ptr_field.h"
#include "engine/data/field_codecs.h"

namespace engine::detail {
namespace {

// One row drives four things: counting the arguments given, reading one, recognising its name and
// writing it. A new kind needs a row here and a case in readArgument().
struct ArgumentMember {
    std::string_view name;
    MethodArgKind kind;
};

// The member that holds a fixed argument, by kind.
constexpr std::array<ArgumentMember, 4> kArgumentMembers{{
    {"float", MethodArgKind::Float},
    {"int", MethodArgKind::Int},
    {"bool", MethodArgKind::Bool},
    {"text", MethodArgKind::Text},
}};
constexpr std::string_view kDynamic = "dynamic";

// An absent member counts as success and leaves out at its default, so callers must check for
// themselves whatever is required, as readCall() does for the method.
template <class T>
bool readMember(const Json& call, std::string_view name, T& out, FieldContext& ctx) {
    const auto found = call.find(name);
    if (found == call.end()) return true;
    FieldContext::Member member(ctx, name);
    return FieldCodec<T>::read(*found, out, ctx);
}

// Reads into a local of exactly type T, so the kind later derived from the argument matches the
// member it came from, and a failed read leaves out untouched.
template <class T>
bool readArgumentAs(const Json& value, MethodArgument& out, FieldContext& ctx) {
    T item{};
    if (!FieldCodec<T>::read(value, item, ctx)) return false;
    out = std::move(item);
    return true;
}

bool readArgument(const Json& value, MethodArgKind kind, MethodArgument& out, FieldContext& ctx) {
    switch (kind) {
    case MethodArgKind::Float: return readArgumentAs<float>(value, out, ctx);
    case MethodArgKind::Int: return readArgumentAs<int>(value, out, ctx);
    case MethodArgKind::Bool: return readArgumentAs<bool>(value, out, ctx);
    case MethodArgKind::Text: return readArgumentAs<std::string>(value, out, ctx);
    case MethodArgKind::None: break;
    }
    return true;
}

// "float", "int", "bool", "text" or "dynamic": at most one of them.
bool readArgumentMembers(const Json& json, std::optional<MethodArgKind> dynamicKind, PersistentCall& call,
                         FieldContext& ctx) {
    // Presence counts, not value: {"int": 3, "dynamic": false} gives 2 and is refused, although
    // the call would not be dynamic. With none given, the argument keeps its default.
    int given = json.contains(kDynamic) ? 1 : 0;
    for (const ArgumentMember& member : kArgumentMembers) given += json.contains(member.name) ? 1 : 0;
    if (given > 1) {
        ctx.error("a call takes one of \"float\", \"int\", \"bool\", \"text\" or \"dynamic\"");
        return false;
    }
    for (const ArgumentMember& member : kArgumentMembers) {
        const auto found = json.find(member.name);
        if (found == json.end()) continue;
        FieldContext::Member scope(ctx, member.name);
        // At most one member is present by now, so the first one found settles the call and
        // "dynamic" need not be read.
        return readArgument(*found, member.kind, call.argument, ctx);
    }
    if (!readMember(json, kDynamic, call.dynamic, ctx)) return false;
    // checkCall() depends on this refusal: it dereferences dynamicKind for a dynamic call without
    // testing it.
    if (call.dynamic && !dynamicKind) {
        ctx.error("\"dynamic\": this event has no argument a call by name can pass on");
        return false;
    }
    return true;
}

bool isKnownMember(std::string_view name) {
    if (name == "target" || name == "method" || name == kDynamic) return true;
    for (const ArgumentMember& member : kArgumentMembers) {
        if (member.name == name) return true;
    }
    return false;
}

// Names that are surely typos: flagged now rather than on the first click.
void checkCall(const Json& json, const PersistentCall& call, std::optional<MethodArgKind> dynamicKind,
               FieldContext& ctx) {
    if (ctx.reportUnknown) {
        for (const auto& [name, value] : json.items()) {
            if (!isKnownMember(name)) ctx.warning("unknown member \"" + name + "\" of a call");
        }
    }
    const Object* target = call.target.get();
    const MethodArgKind kind = call.dynamic ? *dynamicKind : kindOf(call.argument);
    // Without a target there is no type to look the method up on, so such a call passes unchecked.
    // The kind is part of the lookup: a method of the right name taking another kind still gets
    // the warning.
    if (target && !Methods::has(*target, call.method, kind)) {
        ctx.warning(target->typeName() + " has no method \"" + call.method + "\" taking " +
                    std::string(describeKind(kind)) + "; the call will do nothing");
    }
}

bool readCall(const Json& json, std::optional<MethodArgKind> dynamicKind, PersistentCall& call, FieldContext& ctx) {
    if (!json.is_object()) {
        typeError(ctx, "a call {\"target\", \"method\", and an argument}", json);
        return false;
    }
    if (!readMember(json, "target", call.target, ctx) || !readMember(json, "method", call.method, ctx)) return false;
    // Catches both a missing "method" and an empty one, since readMember() leaves the string empty
    // when the member is absent.
    if (call.method.empty()) {
        ctx.error("a call needs a \"method\" name");
        return false;
    }
    if (!readArgumentMembers(json, dynamicKind, call, ctx)) return false;
    checkCall(json, call, dynamicKind, ctx);
    return true;
}

Json argumentJson(const MethodArgument& argument) {
    return std::visit(
        [](const auto& value) -> Json {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<T, float>) return writeFloat(value);
            else return value;
        },
        argument);
}

// A dynamic call writes only its flag, dropping any fixed argument, because the reader refuses two
// argument members together. A kind without a row in the table, such as None, writes no member at
// all.
void writeArgument(const PersistentCall& call, Json& out) {
    if (call.dynamic) {
        out[std::string(kDynamic)] = true;
        return;
    }
    const MethodArgKind kind = kindOf(call.argument);
    for (const ArgumentMember& member : kArgumentMembers) {
        if (member.kind == kind) out[std::string(member.name)] = argumentJson(call.argument);
    }
}

}  // namespace

Json writePersistentCalls(const std::vector<PersistentCall>& calls, FieldContext& ctx) {
    Json out = Json::array();
    for (size_t i = 0; i < calls.size(); ++i) {
        FieldContext::Member scope(ctx, indexName(i));
        const PersistentCall& call = calls[i];
        Json json = Json::object();
        {
            FieldContext::Member target(ctx, "target");
            json["target"] = FieldCodec<Ptr<Object>>::write(call.target, ctx);
        }
        json["method"] = call.method;
        writeArgument(call, json);
        out.push_back(std::move(json));
    }
    return out;
}

bool readPersistentCalls(const Json& value, std::optional<MethodArgKind> dynamicKind, std::vector<PersistentCall>& out,
                         FieldContext& ctx) {
    // Calls are gathered in a local list and moved to out only when all were read, so one bad call
    // cannot leave a half-filled event.
    std::vector<PersistentCall> calls;
    const bool ok = readArray(value, ctx, [&](const Json& json) {
        PersistentCall call;
        if (!readCall(json, dynamicKind, call, ctx)) return false;
        calls.push_back(std::move(call));
        return true;
    });
    if (ok) out = std::move(calls);
    return ok;
}

// Calls from scene data have already been refused by the reader in this case; this covers lists
// that code hands to setPersistentCalls(). The remaining calls keep their order.
std::vector<PersistentCall> keepPassableCalls(std::vector<PersistentCall> calls, std::optional<MethodArgKind> dynamicKind) {
    if (dynamicKind) return calls;
    std::erase_if(calls, [](const PersistentCall& call) {
        if (!call.dynamic) return false;
        log::error("UIEvent::setPersistentCalls: \"" + call.method +
                   "\" is dynamic, but this event has no argument a call by name can pass on; dropped");
        return true;
    });
    return calls;
}

}  // namespace engine::detail
