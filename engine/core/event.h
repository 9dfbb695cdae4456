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

// Names a function handler of a UI event, for removing it again. Default: names nothing.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const EventToken&, const EventToken&) = default;
};

template <class... Args>
class UIEvent;

namespace detail {
inline std::uint64_t g_nextEventToken = 1;

// The shared state of an event, as a subscription sees it: it prunes what has ended.
class EventCore {
public:
    virtual void prune() = 0;

protected:
    ~EventCore() = default;
};
}  // namespace detail

// One registration on an event, ended when this is destroyed, reset or assigned over. Move-only.
// It holds the event weakly: an event (or its owner) gone first leaves nothing to end. A registration
// ended during a raise does not run later in that raise (even when the event went with it), so no
// handler runs after its owner let go.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this == &other) return *this;
        reset();
        m_event = std::move(other.m_event);
        m_live = std::move(other.m_live);
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Whether it holds a registration it has not ended (the event may have gone since).
    explicit operator bool() const { return m_live != nullptr; }

    void reset() {
        if (!m_live) return;
        m_live->alive = false;
        m_live.reset();
        if (const std::shared_ptr<detail::EventCore> event = m_event.lock()) event->prune();
        m_event.reset();
    }

private:
    template <class... Args>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventCore> event, std::shared_ptr<detail::Liveness> live)
        : m_event(std::move(event)), m_live(std::move(live)) {}

    std::weak_ptr<detail::EventCore> m_event;
    std::shared_ptr<detail::Liveness> m_live;  // shared with the registration: cleared when it ends
};

// A multicast event: handlers run synchronously, in subscription order; subscribing twice runs twice.
// Each subscribe hands back the Subscription that ends it. A member handler on an engine::Object (or
// a class whose run-time object is one) is skipped once that object is destroyed, and pruned on the
// next change. A change copies the handler list and replaces it whole, so handlers may subscribe and
// end subscriptions (their own or others') during a raise, which runs over the list as it was when
// the raise began, less the registrations ended meanwhile. Raising catches nothing and allocates
// nothing. Static events work. Main thread only: no other thread subscribes, unsubscribes or raises
// (the one worker, a file read in engine/storage, hands its result over by polling).
template <class... Args>
class Event {
    static_assert((!std::is_rvalue_reference_v<Args> && ...), "Event arguments are passed to every handler.");

public:
    constexpr Event() noexcept = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A target that is no engine::Object must outlive the subscription.
    template <class C>
    [[nodiscard]] Subscription subscribe(std::type_identity_t<C>* target, void (C::*handler)(Args...)) {
        if (!target || !handler) {
            log::error("Event::subscribe: null target or handler; ignored.");
            return {};
        }
        return track(untracked(target, handler));
    }
    [[nodiscard]] Subscription subscribe(std::function<void(Args...)> handler) {
        if (!handler) {
            log::error("Event::subscribe: empty function; ignored.");
            return {};
        }
        return track(Entry(nextId(), std::move(handler)));
    }

    void raise(Args... args) const {
        if (!m_state) return;
        // Held for the raise: a handler replacing the list leaves this one alive.
        const std::shared_ptr<const std::vector<Entry>> list = m_state->list;
        if (!list) return;
        for (const Entry& entry : *list) {
            if (entry.dead()) continue;
            if (entry.invoke) entry.invoke(entry, args...);
            else entry.function(args...);
        }
    }

    // Registrations whose owners are alive.
    size_t count() const {
        if (!m_state || !m_state->list) return 0;
        size_t live = 0;
        for (const Entry& entry : *m_state->list) live += entry.dead() ? 0 : 1;
        return live;
    }
    // Ends every registration; their subscriptions are left with nothing to end.
    void clear() {
        if (m_state) m_state->list.reset();
    }

private:
    // The UI event keeps listeners its callers remove by target and member function; an untracked
    // registration ended during an invoke still runs in that invoke.
    template <class... A>
    friend class UIEvent;

    using Token = EventToken;
    // Member function pointers of any class fit here (two words in the Itanium ABI).
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Entry() = default;
        Entry(std::uint64_t id, std::function<void(Args...)> call) : token(id), function(std::move(call)) {}

        void* target = nullptr;
        const std::type_info* type = nullptr;
        MethodBytes method{};
        void (*invoke)(const Entry&, Args&...) = nullptr;
        std::shared_ptr<const detail::Liveness> liveness;  // empty: not tracked
        std::shared_ptr<detail::Liveness> subscribed;      // cleared when its subscription ends; empty: untracked
        std::uint64_t token = 0;
        std::function<void(Args...)> function;

        bool dead() const { return (liveness && !liveness->alive) || (subscribed && !subscribed->alive); }
        bool sameHandler(const Entry& other) const {
            if (token != 0 || other.token != 0) return token == other.token;
            return target == other.target && *type == *other.type && method == other.method;
        }
    };

    // The list, shared with the subscriptions (weakly) so that they outlive the event safely.
    struct State final : detail::EventCore {
        std::shared_ptr<const std::vector<Entry>> list;

        void prune() override {
            edit([](std::vector<Entry>&) { return false; });
        }
        // Copies the live entries, applies `change` and puts the copy in place of the list (a raise in
        // progress keeps the old one). Nothing changed and nothing pruned: the list stays as it is.
        template <class Change>
        void edit(Change&& change) {
            auto next = std::make_shared<std::vector<Entry>>();
            if (list) {
                next->reserve(list->size() + 1);
                for (const Entry& entry : *list) {
                    if (!entry.dead()) next->push_back(entry);
                }
            }
            const bool pruned = list && next->size() != list->size();
            if (!change(*next) && !pruned) return;
            list = std::move(next);
        }
    };

    static std::uint64_t nextId() { return detail::g_nextEventToken++; }

    State& state() {
        if (!m_state) m_state = std::make_shared<State>();
        return *m_state;
    }
    void append(Entry entry) {
        state().edit([&](std::vector<Entry>& list) {
            list.push_back(std::move(entry));
            return true;
        });
    }
    Subscription track(Entry entry) {
        auto live = std::make_shared<detail::Liveness>();
        entry.subscribed = live;
        append(std::move(entry));
        return Subscription(m_state, std::move(live));
    }

    template <class C>
    static Entry untracked(C* target, void (C::*handler)(Args...)) {
        Entry entry = memberEntry(target, handler);
        entry.liveness = livenessOf(target);
        return entry;
    }

    // The UI event's listeners: none of them ends with a subscription.
    template <class C>
    void add(C* target, void (C::*handler)(Args...)) {
        if (!target || !handler) {
            log::error("Event::subscribe: null target or handler; ignored.");
            return;
        }
        append(untracked(target, handler));
    }
    Token add(std::function<void(Args...)> handler) {
        if (!handler) {
            log::error("Event::subscribe: empty function; ignored.");
            return {};
        }
        const Token token{nextId()};
        append(Entry(token.id, std::move(handler)));
        return token;
    }
    // Removes the first equal registration; none: does nothing.
    template <class C>
    void removeFirst(C* target, void (C::*handler)(Args...)) {
        removeFirstEqual(memberEntry(target, handler));
    }
    void remove(Token token) {
        if (token) removeFirstEqual(Entry(token.id, nullptr));
    }
    void removeFirstEqual(const Entry& key) {
        if (!m_state) return;
        m_state->edit([&](std::vector<Entry>& list) {
            auto found = std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.sameHandler(key); });
            if (found == list.end()) return false;
            list.erase(found);
            return true;
        });
    }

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

    std::shared_ptr<State> m_state;
};

}  // namespace engine
