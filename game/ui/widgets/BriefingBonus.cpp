/*
 * Registers the bonus widget and binds its icon, locked image and indicator place to the names
 * under which they are listed.
 */
#include "game/ui/widgets/BriefingBonus.h"

#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"

namespace Root {

ENGINE_REGISTER(Root, BriefingBonus, engine::Component)

void BriefingBonus::fields(engine::Fields& f) {
    f("_icon", _icon)("_lockedImage", _lockedImage)("placeForUnlockerIndicator", placeForUnlockerIndicator);
}

}  // namespace Root
