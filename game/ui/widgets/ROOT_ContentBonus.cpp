/*
 * Registers the bonus widget and adds its icon, tick and cross references to the field list after
 * the base component's own.
 */
#include "game/ui/widgets/ROOT_ContentBonus.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ContentBonus, engine::Component)

void ROOT_ContentBonus::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("_icon", _icon)("_tickObject", _tickObject)("_crossObject", _crossObject);
}

}  // namespace Root
