/*
 * Registers the base service condition with the engine as a component type.
 */
#include "game/timemanagement/simulation/stations/ServiceCondition.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ServiceCondition, engine::Component)

}  // namespace TimeManagement
