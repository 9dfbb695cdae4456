#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine {

// The event of a control (a click, a changed value): listeners added by code, raised by invoke().
// Removing a member listener removes its first registration, as UI code expects.
template <class... Args>
class UIEvent {
public:
    using Token = EventToken;

    Token addListener(std::function<void(Args...)> listener) { return m_runtime.subscribe(std::move(listener)); }
    template <class C>
    void addListener(std::type_identity_t<C>* target, void (C::*listener)(Args...)) {
        m_runtime.subscribe(target, listener);
    }
    void removeListener(Token token) { m_runtime.unsubscribe(token); }
    template <class C>
    void removeListener(std::type_identity_t<C>* target, void (C::*listener)(Args...)) {
        m_runtime.unsubscribeFirst(target, listener);
    }
    // Only the listeners added by code.
    void removeAllListeners() { m_runtime.clear(); }
    size_t listenerCount() const { return m_runtime.count(); }

    void invoke(Args... args) const { m_runtime.raise(args...); }

private:
    Event<Args...> m_runtime;
};

}  // namespace engine
