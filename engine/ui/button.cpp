/*
 * Turns a left click or a submit into onClick, both through press() so that the interactable check
 * sits in one place.
 */
#include "engine/ui/button.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, Button, Selectable)

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke();
}

void Button::onPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    press();
}

void Button::onSubmit(BaseEventData& /*data*/) { press(); }

void Button::fields(Fields& f) {
    Selectable::fields(f);
    f("onClick", onClick);
}

}  // namespace engine
