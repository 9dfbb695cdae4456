/*
 * Switches a colour button's highlight object on or off for scene events and adds that reference
 * to the base button's fields; with no highlight set, both switches do nothing.
 */
#include "game/minigames/colour/ColorButton.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ColorButton, Root::MinigameElementButton)

void ColorButton::fields(engine::Fields& f) {
    MinigameElementButton::fields(f);
    f("placeHolder", placeHolder);
}

void ColorButton::SpawnObject() {
    if (engine::GameObject* highlight = placeHolder.get()) highlight->setActive(true);
}

void ColorButton::HideObject() {
    if (engine::GameObject* highlight = placeHolder.get()) highlight->setActive(false);
}

}  // namespace Minigames
