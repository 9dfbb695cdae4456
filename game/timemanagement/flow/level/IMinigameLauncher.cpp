#include "game/timemanagement/flow/level/IMinigameLauncher.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER_ABSTRACT(TimeManagement, IMinigameLauncher, engine::Component)

}  // namespace TimeManagement
