/*
 * Switches its own game object on or off from a text state, or puts it back to initState.
 */
#include "game/levels/launcher/SimpleTogglable.h"

#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {

void SimpleTogglable::Toggle(const std::string& newState) {
    engine::GameObject& object = gameObject();
    // Empty text flips the current state; otherwise any nonzero number, such as "2", activates and
    // "0" deactivates.
    object.setActive(newState.empty() ? !object.activeSelf() : engine::parseIntOr0(newState) != 0);
    // Sent after the change, for deactivation too.
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnTogglableEnabled(&object);
}

// Unlike Toggle, sends no event here.
void SimpleTogglable::Reset() { gameObject().setActive(initState); }

void SimpleTogglable::fields(engine::Fields& f) {
    Togglable::fields(f);
    f("initState", initState);
}

ENGINE_REGISTER(Root, SimpleTogglable, Root::Togglable)

}  // namespace Root
