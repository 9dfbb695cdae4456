#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

enum class Hook {
    Awake,
    OnEnable,
    Start,
    Update,
    LateUpdate,
    FixedUpdate,
    OnDisable,
    OnDestroy,
    ApplicationPause,
    ApplicationFocus,
    ApplicationQuit,
    BecameVisible,
    BecameInvisible,
};

// The bit of a hook in a set of hooks.
constexpr unsigned hookBit(Hook hook) { return 1u << static_cast<unsigned>(hook); }

// The one place that calls component hooks and keeps their awake / enable / start state.
class Lifecycle {
public:
    // Calls one hook; anything it throws is caught and logged with the component's name.
    static void invoke(Component& component, Hook hook, bool flag = false);

    // Brings every component under root in line with its object: awake, onEnable or onDisable as due,
    // and the host's routines stopped when its object stops being active.
    static void refresh(GameObject& root);
    static void refresh(Component& component);

    // Loop passes: start once before the first update; per-frame hooks only on started, enabled components.
    // startIfPending says whether it started the component; runIfStarted whether its class has the hook,
    // which it learns on the first call.
    static bool startIfPending(Component& component);
    static bool runIfStarted(Component& component, Hook hook);
    // Application-wide notices (pause, focus, quit) to components of live objects.
    static void notify(Component& component, Hook hook, bool flag = false);

    static void destroy(GameObject& object);
    static void destroy(Component& component);

private:
    // Around onEnable and onDisable, never inside them: overrides cannot skip the lists.
    static void joinInstanceLists(Component& component);
    static void leaveInstanceLists(Component& component);
};

}  // namespace engine::detail
