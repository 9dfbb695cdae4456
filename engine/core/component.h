#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_match.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
class Lifecycle;
class InstanceMembership;
class World;
}

// How a component query compares types: T or any subclass / implementer of T, or T exactly.
enum class Match { Derived, Exact };

namespace detail {
// candidate as a T (per M), or nullptr. After the first candidate of its run-time class, a lookup in the
// class's cached match and an add: no dynamic_cast, no type-name compare.
template <class T, Match M, class From>
T* matchAs(From* candidate) {
    if (!candidate) return nullptr;
    if constexpr (M == Match::Derived && std::is_convertible_v<From*, T*>) {
        return candidate;
    } else {
        const std::type_info& type = typeid(*candidate);
        const TypeMatch* match = typeMatches<T>.find(type);
        if (!match) match = &typeMatches<T>.add(type, workOutMatch<T>(*candidate));
        if (!(M == Match::Exact ? match->exact : match->derived)) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(candidate) + match->offset);
    }
}
}  // namespace detail

// A behaviour attached to a GameObject. The loop calls its lifecycle hooks; the object owns it.
// Constructors run before the component is attached: use awake() for work that needs gameObject().
class Component : public Object {
public:
    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    // A component is named after its object; renaming it renames the object.
    const std::string& name() const override;
    void setName(std::string name) override;

    bool enabled() const { return m_enabled; }
    // Enabling in an active object calls onEnable (and awake first if it never ran); disabling calls onDisable.
    void setEnabled(bool enabled);
    // Enabled, alive and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Component queries forwarded to the object (see GameObject).
    template <class T, Match M = Match::Derived>
    [[nodiscard]] T* getComponent() const;
    template <class T, Match M = Match::Derived>
    [[nodiscard]] std::vector<T*> getComponents() const;
    template <class T, Match M = Match::Derived>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
    template <class T, Match M = Match::Derived>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T, Match M = Match::Derived>
    [[nodiscard]] T* getComponentInParent(bool includeInactive = false) const;

    // Runs the routine's first step at once; refused (logged, empty handle) on an inactive or destroyed host.
    RoutineHandle startRoutine(Routine routine);
    // Calls `call` in the routine phase once `gameSeconds` of game time have passed (at least one frame).
    // A routine of this host: stopping the handle, deactivating the object or destroying the host cancels
    // it; disabling the component does not. Refused like startRoutine.
    RoutineHandle invokeAfter(double gameSeconds, std::function<void()> call);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

private:
    // The per-frame hooks, overridden by the classes that have them. The base versions only note that the
    // class has none, and the loop stops calling it for that pass. Private, so that no override can call the
    // base version and drop its own class from the pass.
    virtual void update();
    virtual void lateUpdate();
    virtual void fixedUpdate();

    friend class GameObject;
    friend class detail::Lifecycle;
    friend class detail::InstanceMembership;
    friend class detail::World;

    // Alive and attached to a live object that is active in the hierarchy.
    bool onActiveObject() const;
    // The scheduler that runs this host's routines; none (logged, naming `call`) on an inactive host or without a loop.
    detail::Scheduler* hostScheduler(const char* call) const;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    // Lifecycle state kept by detail::Lifecycle.
    bool m_awoken = false;
    bool m_enableDelivered = false;  // onEnable ran and onDisable has not since
    bool m_started = false;
    bool m_hostActive = false;  // the object was live and active at the last refresh
    bool m_destroying = false;
    std::uint16_t m_missingHooks = 0;  // a bit per detail::Hook the class turned out not to override
    // Instance lists the component is in while enabled (see instances.h); the lifecycle joins and leaves them.
    detail::InstanceMembership* m_memberships = nullptr;
    std::uint64_t m_created = 0;  // place in creation order, which the loop's passes keep
};

}  // namespace engine

// The query templates need GameObject complete; it includes this header first.
#include "engine/core/game_object.h"
