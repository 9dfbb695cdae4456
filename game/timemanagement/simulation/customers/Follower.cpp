#include "game/timemanagement/simulation/customers/Follower.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Follower, Root::ROOT_PathWalker)

void Follower::Despawn() {}

}  // namespace TimeManagement
