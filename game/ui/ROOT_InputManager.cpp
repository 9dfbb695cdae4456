/*
 * Registers the input manager as a component type and gives Managers its typed lookup for it.
 */
#include "game/ui/ROOT_InputManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_InputManager, engine::Component)

ROOT_InputManager* Managers::InputManager() {
    return Managers::Lookup<ROOT_InputManager>();
}

}  // namespace Root
