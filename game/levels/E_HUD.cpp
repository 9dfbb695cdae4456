/*
 * Registers the example HUD and exposes its three buttons as named fields.
 */
#include "game/levels/E_HUD.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/ui/SkinableButton.h"

namespace Example {

ENGINE_REGISTER(Example, E_HUD, Root::ROOT_ScoreBased_HUD)

void E_HUD::fields(engine::Fields& f) {
    // The score HUD's own fields are listed only through this call.
    ROOT_ScoreBased_HUD::fields(f);
    f("completeButton", completeButton)("hardFailButton", hardFailButton)("softFailButton", softFailButton);
}

}  // namespace Example
