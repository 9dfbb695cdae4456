#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/object.h"

namespace engine {

// Names a function handler of one event, for removing it again. Default: names nothing.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const EventToken&, const EventToken&) = default;
};

namespace detail {
inline std::uint64_t g_nextEventToken = 1;
}  // namespace detail

// A multicast event: handlers run synchronously, in subscription order; subscribing twice runs twice.
// A member handler is identified by its target and member function; one on an engine::Object (or
// a class whose run-time object is one) is skipped once that object is destroyed, and pruned on the
// next subscribe or unsubscribe. A change copies the handler list and replaces it whole, so handlers
// may subscribe and unsubscribe (themselves or others) during a raise, which runs over the list as it
// was when the raise began. Raising catches nothing and allocates nothing. Static events work.
// Main thread only: no other thread subscribes, unsubscribes or raises (the one worker, a file read
// in engine/storage, hands its result over by polling).
template <class... Args>
class Event {
    static_assert((!std::is_rvalue_reference_v<Args> && ...), "Event arguments are passed to every handler.");

public:
    using Token = EventToken;

    constexpr Event() noexcept = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The target must outlive its registration unless it is an engine::Object (then it is skipped).
    template <class C>
    void subscribe(std::type_identity_t<C>* target, void (C::*handler)(Args...)) {
        if (!target || !handler) {
            log::error("Event::subscribe: null target or handler; ignored.");
            return;
        }
        Entry entry = memberEntry(target, handler);
        entry.liveness = livenessOf(target);
        edit([&](std::vector<Entry>& list) {
            list.push_back(std::move(entry));
            return true;
        });
    }
    Token subscribe(std::function<void(Args...)> handler) {
        if (!handler) {
            log::error("Event::subscribe: empty function; ignored.");
            return {};
        }
        const Token token{detail::g_nextEventToken++};
        edit([&](std::vector<Entry>& list) {
            list.push_back(Entry(token, std::move(handler)));
            return true;
        });
        return token;
    }

    // Removes the most recent equal registration; none: does nothing.
    template <class C>
    void unsubscribe(std::type_identity_t<C>* target, void (C::*handler)(Args...)) {
        removeOne(memberEntry(target, handler), true);
    }
    // Removes the first equal registration; none: does nothing.
    template <class C>
    void unsubscribeFirst(std::type_identity_t<C>* target, void (C::*handler)(Args...)) {
        removeOne(memberEntry(target, handler), false);
    }
    void unsubscribe(Token token) {
        if (token) removeOne(Entry(token, nullptr), true);
    }

    void raise(Args... args) const {
        // Held for the raise: a handler replacing the list leaves this one alive.
        const std::shared_ptr<const std::vector<Entry>> list = m_list;
        if (!list) return;
        for (const Entry& entry : *list) {
            if (entry.dead()) continue;
            if (entry.invoke) entry.invoke(entry, args...);
            else entry.function(args...);
        }
    }

    // Registrations whose owners are alive.
    size_t count() const {
        if (!m_list) return 0;
        size_t live = 0;
        for (const Entry& entry : *m_list) live += entry.dead() ? 0 : 1;
        return live;
    }
    void clear() { m_list.reset(); }

private:
    // Member function pointers of any class fit here (two words in the Itanium ABI).
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Entry() = default;
        Entry(Token handle, std::function<void(Args...)> call) : token(handle.id), function(std::move(call)) {}

        void* target = nullptr;
        const std::type_info* type = nullptr;
        MethodBytes method{};
        void (*invoke)(const Entry&, Args&...) = nullptr;
        std::shared_ptr<const detail::Liveness> liveness;  // empty: not tracked
        std::uint64_t token = 0;
        std::function<void(Args...)> function;

        bool dead() const { return liveness && !liveness->alive; }
        bool sameHandler(const Entry& other) const {
            if (token != 0 || other.token != 0) return token == other.token;
            return target == other.target && *type == *other.type && method == other.method;
        }
    };

    template <class C>
    static Entry memberEntry(C* target, void (C::*handler)(Args...)) {
        using Method = void (C::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        Entry entry;
        entry.target = target;
        entry.type = &typeid(C);
        std::memcpy(entry.method.data(), &handler, sizeof(Method));
        entry.invoke = [](const Entry& self, Args&... args) {
            Method method;
            std::memcpy(&method, self.method.data(), sizeof(Method));
            (static_cast<C*>(self.target)->*method)(args...);
        };
        return entry;
    }

    template <class C>
    static std::shared_ptr<const detail::Liveness> livenessOf(C* target) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return detail::livenessOf(*target);
        } else if constexpr (std::is_polymorphic_v<C>) {
            if (const auto* object = dynamic_cast<const Object*>(target)) return detail::livenessOf(*object);
        }
        return nullptr;
    }

    void removeOne(const Entry& key, bool mostRecent) {
        edit([&](std::vector<Entry>& list) {
            auto matches = [&](const Entry& entry) { return entry.sameHandler(key); };
            if (mostRecent) {
                auto found = std::find_if(list.rbegin(), list.rend(), matches);
                if (found == list.rend()) return false;
                list.erase(std::next(found).base());
            } else {
                auto found = std::find_if(list.begin(), list.end(), matches);
                if (found == list.end()) return false;
                list.erase(found);
            }
            return true;
        });
    }

    // Copies the live entries, applies `change` and puts the copy in place of the list (a raise in
    // progress keeps the old one). Nothing changed and nothing pruned: the list stays as it is.
    template <class Change>
    void edit(Change&& change) {
        auto next = std::make_shared<std::vector<Entry>>();
        if (m_list) {
            next->reserve(m_list->size() + 1);
            for (const Entry& entry : *m_list) {
                if (!entry.dead()) next->push_back(entry);
            }
        }
        const bool pruned = m_list && next->size() != m_list->size();
        if (!change(*next) && !pruned) return;
        m_list = std::move(next);
    }

    std::shared_ptr<const std::vector<Entry>> m_list;
};

}  // namespace engine
