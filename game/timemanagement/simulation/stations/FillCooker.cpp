/*
 * Registers the cooker type with the engine; its behaviour is inherited from ItemCooker.
 */
#include "game/timemanagement/simulation/stations/FillCooker.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, FillCooker, TimeManagement::ItemCooker)

}  // namespace TimeManagement
