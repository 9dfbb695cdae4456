/*
 * Shows one of an object's children at a time, chosen by stepping on or by name. The index in
 * state is saved with the scene data, and stepping depends on it.
 */
#include "game/levels/launcher/Togglable.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

void Togglable::Toggle(const std::string& newState) {
    engine::GameObject& object = gameObject();
    const int children = object.childCount();
    if (children == 0) return;
    if (newState.empty()) {
        // With three children, state 1 steps to 2; state 2 gives 3, so Reset shows child 0 again.
        // A state of -1 gives 0 and resets too.
        const int next = state + 1;
        // A state from scene data may point past the children: start over rather than step off them.
        if (next <= 0 || next >= children) {
            Reset();
            return;
        }
        object.child(state)->setActive(false);
        object.child(next)->setActive(true);
        state = next;
        return;
    }
    // Children sharing the name all show and state ends on the last; with no match state keeps its
    // old index.
    for (int i = 0; i < children; ++i) {
        engine::GameObject* child = object.child(i);
        const bool named = child->name() == newState;
        child->setActive(named);
        if (named) state = i;
    }
}

void Togglable::Reset() {
    engine::GameObject& object = gameObject();
    if (object.childCount() == 0) {
        ROOT_DebugManager::WarningPrompt("Use SimpleTogglable Component for this object " + object.name());
        return;
    }
    for (int i = 0; i < object.childCount(); ++i) object.child(i)->setActive(i == 0);
    state = 0;
}

void Togglable::fields(engine::Fields& f) { f("state", state); }

ENGINE_REGISTER(Root, Togglable, engine::Component)

}  // namespace Root
