/*
 * Registers the marker, lists its fields and takes the debug flag from the game constants at
 * start.
 */
#include "game/timemanagement/simulation/targets/TargetPoint.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/util/CONSTANTS.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TargetPoint, engine::Component)

void TargetPoint::start() { _debugMode = Root::CONSTANTS::IF_DEBUG_MODE(); }

void TargetPoint::fields(engine::Fields& f) {
    Component::fields(f);
    // A loaded _debugMode lasts only until start overwrites it.
    f("target", target)("followerTargets", followerTargets)("_debugMode", _debugMode);
}

}  // namespace TimeManagement
