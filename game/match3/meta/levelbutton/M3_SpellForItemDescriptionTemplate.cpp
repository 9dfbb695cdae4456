/*
 * Registers the spell entry with the engine's type registry and lists its four references as named
 * fields; putting a spell's texts and costs into the entry is left to other code.
 */
#include "game/match3/meta/levelbutton/M3_SpellForItemDescriptionTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/ui/skins/SkinableText.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_SpellForItemDescriptionTemplate, engine::Component)

void M3_SpellForItemDescriptionTemplate::fields(engine::Fields& f) {
    f("SpellName", SpellName)("SpellDescription", SpellDescription)("CostsParent", CostsParent)(
        "CostTemplate", CostTemplate);
}

}  // namespace Match3
