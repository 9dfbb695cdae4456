#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/methods.h"
#include "engine/data/field_context.h"
#include "engine/data/json.h"

namespace engine {

// A call set in scene data: a method by name on a target, with a fixed argument or the event's own.
struct PersistentCall {
    Ptr<Object> target;       // none, or destroyed: the call does nothing
    std::string method;
    MethodArgument argument;  // the fixed argument; unused when dynamic
    bool dynamic = false;     // passes the event's own argument instead
};

namespace detail {

// The kind of argument an event's dynamic calls pass on: its single argument's, when a call by name
// can carry it.
template <class... Args>
[[nodiscard]] constexpr std::optional<MethodArgKind> dynamicKind() {
    if constexpr (sizeof...(Args) == 1) return kindOfType<Args...>();
    else return std::nullopt;
}

// Scene data of an event: an array of calls, each
//   { "target": <reference>, "method": "name", and at most one of "float", "int", "bool", "text",
//     or "dynamic": true }.
Json writePersistentCalls(const std::vector<PersistentCall>& calls, FieldContext& ctx);
// False (after ctx.error) on any bad call; out is left as it was then.
bool readPersistentCalls(const Json& value, std::optional<MethodArgKind> dynamicKind, std::vector<PersistentCall>& out,
                         FieldContext& ctx);
// The calls kept: dynamic ones on an event that has no argument to pass are dropped, logged.
std::vector<PersistentCall> keepPassableCalls(std::vector<PersistentCall> calls, std::optional<MethodArgKind> dynamicKind);

}  // namespace detail

// The event of a control (a click, a changed value): calls set in scene data (persistent), then
// listeners added by code, both run by invoke(). Removing a member listener removes its first
// registration, as UI code expects. Moving it takes both along: controls swap their change event
// to set a value silently.
template <class... Args>
class UIEvent {
public:
    using Token = EventToken;

    UIEvent() = default;
    UIEvent(UIEvent&& other) : UIEvent() { swap(other); }
    UIEvent& operator=(UIEvent&& other) {
        UIEvent taken(std::move(other));
        swap(taken);
        return *this;
    }

    Token addListener(std::function<void(Args...)> listener) { return m_runtime->add(std::move(listener)); }
    template <class C>
    void addListener(std::type_identity_t<C>* target, void (C::*listener)(Args...)) {
        m_runtime->add(target, listener);
    }
    void removeListener(Token token) { m_runtime->remove(token); }
    template <class C>
    void removeListener(std::type_identity_t<C>* target, void (C::*listener)(Args...)) {
        m_runtime->removeFirst(target, listener);
    }
    // Only the listeners added by code; the persistent calls stay.
    void removeAllListeners() { m_runtime->clear(); }
    // Listeners added by code.
    size_t listenerCount() const { return m_runtime->count(); }

    // The calls set in scene data, in their order.
    const std::vector<PersistentCall>& persistentCalls() const { return m_persistent ? *m_persistent : noCalls(); }
    // A dynamic call on an event whose argument a call by name cannot carry is dropped, logged.
    void setPersistentCalls(std::vector<PersistentCall> calls) {
        calls = detail::keepPassableCalls(std::move(calls), detail::dynamicKind<Args...>());
        m_persistent = std::make_shared<const std::vector<PersistentCall>>(std::move(calls));
    }
    size_t persistentCount() const { return persistentCalls().size(); }

    // Persistent calls first, then the listeners, each over the list as it was when the invoke began.
    void invoke(Args... args) const {
        const std::shared_ptr<const std::vector<PersistentCall>> persistent = m_persistent;
        const std::shared_ptr<Event<Args...>> runtime = m_runtime;  // kept alive should a call replace this event
        if (persistent) {
            for (const PersistentCall& call : *persistent) run(call, args...);
        }
        runtime->raise(args...);
    }

private:
    static const std::vector<PersistentCall>& noCalls() {
        static const std::vector<PersistentCall> none;
        return none;
    }

    static void run(const PersistentCall& call, const Args&... args) {
        Object* target = call.target.get();
        if (!target) return;
        if (!call.dynamic) {
            Methods::invokeWith(*target, call.method, call.argument);
            return;
        }
        // setPersistentCalls keeps dynamic calls only where the argument can be passed.
        if constexpr (constexpr std::optional<MethodArgKind> kind = detail::dynamicKind<Args...>(); kind.has_value()) {
            Methods::invokeWith(*target, call.method, detail::toArgument<*kind>(args...));
        }
    }

    void swap(UIEvent& other) {
        std::swap(m_runtime, other.m_runtime);
        std::swap(m_persistent, other.m_persistent);
    }

    // Shared so that an invoke keeps them alive while a call swaps or destroys the event.
    std::shared_ptr<Event<Args...>> m_runtime = std::make_shared<Event<Args...>>();
    std::shared_ptr<const std::vector<PersistentCall>> m_persistent;
};

// An event field in a field list reads and writes its persistent calls; listeners are code's own.
template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
    static Json write(const UIEvent<Args...>& event, FieldContext& ctx) {
        return detail::writePersistentCalls(event.persistentCalls(), ctx);
    }
    static bool read(const Json& value, UIEvent<Args...>& out, FieldContext& ctx) {
        std::vector<PersistentCall> calls;
        if (!detail::readPersistentCalls(value, detail::dynamicKind<Args...>(), calls, ctx)) return false;
        out.setPersistentCalls(std::move(calls));
        return true;
    }
};

}  // namespace engine
