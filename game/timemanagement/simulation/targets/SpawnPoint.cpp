/*
 * Holds the nodes for placing an actor and its followers, plus a debug flag that start overwrites,
 * whatever value the field had before.
 */
#include "game/timemanagement/simulation/targets/SpawnPoint.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/util/CONSTANTS.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SpawnPoint, engine::Component)

void SpawnPoint::start() { _debugMode = Root::CONSTANTS::IF_DEBUG_MODE(); }

void SpawnPoint::fields(engine::Fields& f) {
    Component::fields(f);
    f("spawn", spawn)("followerSpawns", followerSpawns)("_debugMode", _debugMode);
}

}  // namespace TimeManagement
