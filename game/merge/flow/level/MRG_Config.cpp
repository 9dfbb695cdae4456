/*
 * Registers the merge mode's balance types and scene marker by name with the engine's type
 * registry, and defines the lookup that finds the balance manager.
 */
#include "game/merge/flow/level/MRG_Config.h"

#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_Managers.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_BalanceConfig, ::Mechanics::BaseBalanceConfig)
ENGINE_REGISTER(Merge, MRG_MechanicValues, Common::MechanicValues)
ENGINE_REGISTER(Merge, MRG_BalanceManager, ::Mechanics::BaseBalanceManager)
ENGINE_REGISTER(Merge, GameManager, engine::Component)

MRG_BalanceManager* MRG_Managers::BalanceManager() { return Find<MRG_BalanceManager>(); }

}  // namespace Merge
