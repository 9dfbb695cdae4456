/*
 * Registers the follower's standing place, whose behaviour comes from TM_PathTarget.
 */
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_FollowerTarget, TimeManagement::TM_PathTarget)

}  // namespace TimeManagement
