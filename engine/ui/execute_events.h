#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// Delivers one UI event to the handler components of an object:
//   ExecuteEvents::execute(target, data, &IPointerClickHandler::onPointerClick);
// Only active, enabled components count. A handler that throws is logged and the others still run.
class ExecuteEvents {
public:
    // Runs the handler on each of target's components that implements H; true when at least one did.
    template <class H, class D, class A>
        requires std::is_base_of_v<D, A>
    static bool execute(GameObject* target, A& data, void (H::*handler)(D&));

    // The first object from target up its ancestors with an H handler, which gets the event; nullptr when none.
    template <class H, class D, class A>
        requires std::is_base_of_v<D, A>
    static GameObject* executeHierarchy(GameObject* target, A& data, void (H::*handler)(D&));

    // Whether target itself has an active, enabled H handler.
    template <class H>
    static bool canHandle(const GameObject* target);

    // The first object from target up its ancestors that can handle H; nullptr when none.
    template <class H>
    static GameObject* getEventHandler(GameObject* target);

private:
    template <class H>
    static std::vector<H*> handlersOn(const GameObject& target);
    static void reportFailure(const GameObject& target, const char* what);
};

template <class H>
std::vector<H*> ExecuteEvents::handlersOn(const GameObject& target) {
    std::vector<H*> found;
    if (!target.isAlive() || !target.activeInHierarchy()) return found;
    for (int i = 0; i < target.componentCount(); ++i) {
        Component* component = target.componentAt(i);
        if (!component->isActiveAndEnabled()) continue;
        if (H* handler = dynamic_cast<H*>(component)) found.push_back(handler);
    }
    return found;
}

template <class H, class D, class A>
    requires std::is_base_of_v<D, A>
bool ExecuteEvents::execute(GameObject* target, A& data, void (H::*handler)(D&)) {
    if (!target) return false;
    // A snapshot: a handler may add, remove or disable components meanwhile.
    const std::vector<H*> handlers = handlersOn<H>(*target);
    for (H* each : handlers) {
        // An earlier handler may have switched this one off.
        if (!dynamic_cast<Component*>(each)->isActiveAndEnabled()) continue;
        try {
            (each->*handler)(data);
        } catch (const std::exception& error) {
            reportFailure(*target, error.what());
        } catch (...) {
            reportFailure(*target, "unknown exception");
        }
    }
    return !handlers.empty();
}

template <class H, class D, class A>
    requires std::is_base_of_v<D, A>
GameObject* ExecuteEvents::executeHierarchy(GameObject* target, A& data, void (H::*handler)(D&)) {
    GameObject* receiver = getEventHandler<H>(target);
    if (receiver) execute(receiver, data, handler);
    return receiver;
}

template <class H>
bool ExecuteEvents::canHandle(const GameObject* target) {
    return target && !handlersOn<H>(*target).empty();
}

template <class H>
GameObject* ExecuteEvents::getEventHandler(GameObject* target) {
    for (GameObject* object = target; object; object = object->parent()) {
        if (canHandle<H>(object)) return object;
    }
    return nullptr;
}

}  // namespace engine
