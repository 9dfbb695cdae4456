/*
 * Registers the hint manager as a component type and gives Managers its typed lookup for it.
 */
#include "game/ui/ROOT_HintManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_HintManager, engine::Component)

ROOT_HintManager* Managers::HintManager() {
    return Managers::Lookup<ROOT_HintManager>();
}

}  // namespace Root
