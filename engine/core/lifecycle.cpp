/*
 * Drives components through awake, enable, start, disable and destroy by comparing flags kept on
 * each component with the state of its object. refresh delivers whichever hooks are due, and
 * destroy relies on it too: it marks its targets as destroying, which makes them count as
 * inactive, then refreshes them so that onDisable goes out before onDestroy. Flags change before
 * the hook they describe is called, so a hook that leads back into this code does not get
 * delivered twice. The frame loop enters through startIfPending and runIfStarted, which test the
 * same flags.
 */
#include "engine/core/lifecycle.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instances.h"
#include "engine/core/revision.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::detail {
namespace {

const char* hookName(Hook hook) {
    switch (hook) {
        case Hook::Awake: return "awake";
        case Hook::OnEnable: return "onEnable";
        case Hook::Start: return "start";
        case Hook::Update: return "update";
        case Hook::LateUpdate: return "lateUpdate";
        case Hook::FixedUpdate: return "fixedUpdate";
        case Hook::OnDisable: return "onDisable";
        case Hook::OnDestroy: return "onDestroy";
        case Hook::ApplicationPause: return "onApplicationPause";
        case Hook::ApplicationFocus: return "onApplicationFocus";
        case Hook::ApplicationQuit: return "onApplicationQuit";
        case Hook::BecameVisible: return "onBecameVisible";
        case Hook::BecameInvisible: return "onBecameInvisible";
    }
    return "hook";
}

void stopRoutines(Component& component) {
    if (Scheduler* scheduler = Scheduler::current()) scheduler->stopAll(component);
}

// Pre-order: parents before children, so reversing it puts children first.
void collectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (int i = 0; i < object.childCount(); ++i) collectTree(*object.child(i), out);
}

// Handles instead of raw pointers: a hook run for one component may destroy another further down
// the list, whose handle then reads as none.
std::vector<Ptr<Component>> componentsOf(const std::vector<GameObject*>& tree) {
    std::vector<Ptr<Component>> components;
    for (GameObject* object : tree) {
        for (int i = 0; i < object->componentCount(); ++i) components.emplace_back(object->componentAt(i));
    }
    return components;
}

}  // namespace

// flag reaches only the pause and focus hooks. Since exceptions end here, one failing component
// does not cut short the caller's pass over the others.
void Lifecycle::invoke(Component& c, Hook hook, bool flag) {
    try {
        switch (hook) {
            case Hook::Awake: c.awake(); break;
            case Hook::OnEnable: c.onEnable(); break;
            case Hook::Start: c.start(); break;
            case Hook::Update: c.update(); break;
            case Hook::LateUpdate: c.lateUpdate(); break;
            case Hook::FixedUpdate: c.fixedUpdate(); break;
            case Hook::OnDisable: c.onDisable(); break;
            case Hook::OnDestroy: c.onDestroy(); break;
            case Hook::ApplicationPause: c.onApplicationPause(flag); break;
            case Hook::ApplicationFocus: c.onApplicationFocus(flag); break;
            case Hook::ApplicationQuit: c.onApplicationQuit(); break;
            case Hook::BecameVisible: c.onBecameVisible(); break;
            case Hook::BecameInvisible: c.onBecameInvisible(); break;
        }
    } catch (const std::exception& e) {
        log::error(std::string(hookName(hook)) + " of " + c.toString() + " threw: " + e.what());
    } catch (...) {
        log::error(std::string(hookName(hook)) + " of " + c.toString() + " threw a non-standard exception");
    }
}

void Lifecycle::joinInstanceLists(Component& c) {
    // New entries are put at the head of the chain, so lists are joined in reverse order of
    // construction.
    for (InstanceMembership* entry = c.m_memberships; entry; entry = entry->m_next) entry->join();
}

void Lifecycle::leaveInstanceLists(Component& c) {
    for (InstanceMembership* entry = c.m_memberships; entry; entry = entry->m_next) entry->leave();
}

void Lifecycle::refresh(GameObject& root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    // A hook may add, move or destroy objects: work on a snapshot and re-read each component's state.
    for (const Ptr<Component>& component : componentsOf(tree)) {
        if (Component* c = component.get()) refresh(*c);
    }
}

void Lifecycle::refresh(Component& c) {
    // A lambda because the answer is needed three times: awake, onEnable and onDisable may each
    // deactivate or destroy the host.
    const auto hostActive = [&c] {
        return !c.m_destroying && c.m_gameObject->isLive() && c.m_gameObject->activeInHierarchy();
    };
    if (!c.m_awoken && hostActive()) {
        c.m_awoken = true;
        invoke(c, Hook::Awake);
    }
    const bool on = hostActive() && c.m_enabled;
    // Hooks go out only on a change: m_enableDelivered remembers the last one sent, so refreshing
    // twice in the same state does nothing the second time.
    if (on && !c.m_enableDelivered) {
        c.m_enableDelivered = true;
        joinInstanceLists(c);
        // Listed before onEnable runs, so if that hook causes a refresh that turns the component
        // off, the branch below finds the entry and removes it.
        if (!c.m_started) World::get().listForStart(c);
        invoke(c, Hook::OnEnable);
    } else if (!on && c.m_enableDelivered) {
        c.m_enableDelivered = false;
        leaveInstanceLists(c);
        if (!c.m_started) World::get().unlistForStart(c);
        invoke(c, Hook::OnDisable);
    }
    const bool active = hostActive();
    // Depends on the object's activity, not on m_enabled: disabling just the component leaves its
    // routines running.
    if (c.m_hostActive && !active) stopRoutines(c);
    c.m_hostActive = active;
}

bool Lifecycle::startIfPending(Component& c) {
    if (!c.isAlive() || !c.m_enableDelivered || c.m_started) return false;
    // Set before the call, so a start that throws is not tried again.
    c.m_started = true;
    invoke(c, Hook::Start);
    return true;
}

bool Lifecycle::runIfStarted(Component& c, Hook hook) {
    if (c.isAlive() && c.m_enableDelivered && c.m_started) invoke(c, hook);
    // Answers for the class, not for this call: a disabled component whose hook is not marked
    // missing returns true and keeps its place in the pass list. Update is hook 3, so its bit is
    // 8.
    return (c.m_missingHooks & hookBit(hook)) == 0;
}

void Lifecycle::notify(Component& c, Hook hook, bool flag) {
    // A disabled component still hears notices once it has awoken; one whose object was never
    // active does not.
    if (c.isAlive() && c.m_awoken) invoke(c, hook, flag);
}

void Lifecycle::destroy(Component& c) {
    if (!c.isAlive() || c.m_destroying) return;
    GameObject& object = *c.m_gameObject;
    if (&c == object.m_transform) {
        log::error("destroy: " + c.toString() + " is a Transform; destroy its game object instead");
        return;
    }
    // Makes hostActive false, so the refresh below sends an owed onDisable and stops routines, and
    // a nested destroy of this component returns at once.
    c.m_destroying = true;
    detail::noteStructureChange(&object);
    // Keeps the component alive through its last hooks after its slot is erased; the World takes
    // it over at the end.
    std::unique_ptr<Component> owned;
    const int index = object.indexOf(c);
    if (index >= 0) {
        owned = std::move(object.m_components[index]);
        object.m_components.erase(object.m_components.begin() + index);
    }
    refresh(c);
    c.markDestroyed();
    // A component that never awoke gets no onDestroy.
    if (c.m_awoken) invoke(c, Hook::OnDestroy);
    if (owned) World::get().bury(std::move(owned));
}

void Lifecycle::destroy(GameObject& object) {
    if (!object.isAlive() || object.m_destroying) return;
    std::vector<GameObject*> tree;
    collectTree(object, tree);
    const std::vector<Ptr<Component>> components = componentsOf(tree);
    // The whole tree is marked before any hook runs, so an onDisable that destroys another member
    // of the tree has no effect.
    for (GameObject* node : tree) node->m_destroying = true;
    for (const Ptr<Component>& component : components) component->m_destroying = true;

    std::unique_ptr<GameObject> owned = object.takeFromOwner();
    for (const Ptr<Component>& component : components) {
        if (Component* c = component.get()) refresh(*c);
    }
    // onDestroy goes children first, in component order within an object; handles read as none before it runs.
    std::vector<Component*> awoken;
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        for (const auto& c : (*it)->m_components) {
            if (c->m_awoken) awoken.push_back(c.get());
        }
    }
    for (const Ptr<Component>& component : components) {
        if (Component* c = component.get()) c->markDestroyed();
    }
    // Everything is marked before the first onDestroy, so no such hook sees a half-destroyed tree.
    for (GameObject* node : tree) node->markDestroyed();
    for (Component* c : awoken) invoke(*c, Hook::OnDestroy);
    if (owned) World::get().bury(std::move(owned));
}

}  // namespace engine::detail

namespace engine {

// Picks the path by runtime type. A Transform takes the component path and is refused there.
void destroy(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) return detail::Lifecycle::destroy(*gameObject);
    if (auto* component = dynamic_cast<Component*>(&object)) return detail::Lifecycle::destroy(*component);
    log::warning("destroy: " + object.toString() + " is neither a game object nor a component; nothing done");
}

}  // namespace engine
