/*
 * Registers the connector type and exposes its three customer points as named fields. The strings
 * equal the member names, and data that refers to a point by name depends on them.
 */
#include "game/timemanagement/flow/level/TM_LocationConnector.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LocationConnector, ::Mechanics::BaseLocationConnector)

void TM_LocationConnector::fields(engine::Fields& f) {
    f("customerGlobalSpawnPoint", customerGlobalSpawnPoint)("customerGlobalDespawnPoint", customerGlobalDespawnPoint)(
        "customerGlobalForceDespawnPoint", customerGlobalForceDespawnPoint);
}

}  // namespace TimeManagement
