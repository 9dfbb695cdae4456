/*
 * Registers the map marker under the mode's namespace and adds no behaviour.
 */
#include "game/timemanagement/flow/ui/TM_LocationMarker.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LocationMarker, Root::ROOT_LocationMarker)

}  // namespace TimeManagement
