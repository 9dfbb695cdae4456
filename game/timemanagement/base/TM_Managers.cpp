#include "game/timemanagement/base/TM_Managers.h"

#include "game/core/Managers.h"
#include "game/timemanagement/base/TM_BalanceQueries.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

namespace TimeManagement {

TM_LevelFacts* TM_Managers::LevelFacts() { return Root::Managers::Lookup<TM_LevelFacts>(); }
TM_BalanceQueries* TM_Managers::BalanceQueries() { return Root::Managers::Lookup<TM_BalanceQueries>(); }
TM_GameplayScoring* TM_Managers::GameplayScoring() { return Root::Managers::Lookup<TM_GameplayScoring>(); }

}  // namespace TimeManagement
