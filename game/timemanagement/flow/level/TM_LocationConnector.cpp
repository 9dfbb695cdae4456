#include "game/timemanagement/flow/level/TM_LocationConnector.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LocationConnector, Mechanics::BaseLocationConnector)

void TM_LocationConnector::fields(engine::Fields& /*f*/) {}

}  // namespace TimeManagement
