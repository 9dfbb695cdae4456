/*
 * Forwards controller input to the map's current slot and does nothing when there is none.
 * currentSlot is only read here, so whoever moves the selection must set it.
 */
#include "game/ui/navigation/SelectableMap.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/navigation/SelectableSlot.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableMap, engine::Component)

void SelectableMap::fields(engine::Fields& f) {
    f("slots", slots)("currentSlot", currentSlot)("initialSlot", initialSlot);
}

engine::GameObject* SelectableMap::GetInteractionObject(ActionButtonType button) {
    SelectableSlot* slot = currentSlot.get();
    return slot ? slot->GetInteractionObject(button) : nullptr;
}

void SelectableMap::HandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    // The slot's answer is dropped, so a caller cannot tell whether the event was used.
    if (SelectableSlot* slot = currentSlot.get()) slot->TryHandleButtonEvent(button, eventType);
}

}  // namespace Root
