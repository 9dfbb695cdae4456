/*
 * Registers ROOT_BalanceManager, an empty component, with the engine's type registry.
 */
#include "game/data/ROOT_BalanceManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BalanceManager, engine::Component)

}  // namespace Root
