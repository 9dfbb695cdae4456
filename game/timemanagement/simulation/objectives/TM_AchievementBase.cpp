/*
 * Registers TM_AchievementBase with the engine's type registry as an abstract type under
 * Root::ROOT_Achievement.
 */
#include "game/timemanagement/simulation/objectives/TM_AchievementBase.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER_ABSTRACT(TimeManagement, TM_AchievementBase, Root::ROOT_Achievement)

}  // namespace TimeManagement
