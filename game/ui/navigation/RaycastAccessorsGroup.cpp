/*
 * Links the accessors in a list back to their group, so that a raycast search can ask an accessor
 * which group to stay in. The class does not call Init itself; a caller has to run it once the
 * list is filled.
 */
#include "game/ui/navigation/RaycastAccessorsGroup.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/ui/navigation/SelectableSlotRaycastAccessor.h"

namespace Root {

ENGINE_REGISTER(Root, RaycastAccessorsGroup, engine::Component)

void RaycastAccessorsGroup::fields(engine::Fields& f) { f("accessorsWithinGroup", accessorsWithinGroup); }

void RaycastAccessorsGroup::Init() {
    for (const auto& accessor : accessorsWithinGroup) {
        // A null entry costs only a warning; the entries after it are still linked.
        if (!accessor) {
            ROOT_DebugManager::Warn("Raycast accessor group: " + name() + " contains null");
            continue;
        }
        accessor->SetGroup(this);
    }
}

}  // namespace Root
