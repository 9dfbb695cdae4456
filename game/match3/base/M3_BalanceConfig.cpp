/*
 * Registers the mode's three balance types under their framework bases and defines the accessor
 * that finds the mode's balance manager.
 */
#include "game/match3/base/M3_BalanceConfig.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_BalanceConfig, ::Mechanics::BaseBalanceConfig)
ENGINE_REGISTER(Match3, M3_MechanicValues, Common::MechanicValues)
ENGINE_REGISTER(Match3, M3_BalanceManager, ::Mechanics::BaseBalanceManager)

M3_BalanceManager* M3_Managers::BalanceManager() { return Find<M3_BalanceManager>(); }

}  // namespace Match3
