/*
 * Registers the table place with the type registry under its occupiable base class.
 */
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_OrderTargetTable, TimeManagement::TM_OrderTargetOccupiable)

}  // namespace TimeManagement
