#include "game/ui/navigation/SelectableSlot.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/navigation/SelectableSlotRaycastAccessor.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableSlot, engine::Component)

void SelectableSlot::fields(engine::Fields& f) { f("selectableObjects", selectableObjects)("accessor", accessor); }

SelectableObject* SelectableSlot::GetActiveStation() const {
    for (const auto& station : selectableObjects) {
        if (station && station->CheckIfActive()) return station.get();
    }
    return nullptr;
}

void SelectableSlot::Select(int playerId) {
    _activeSelectableObject = GetActiveStation();
    SelectableObject* station = _activeSelectableObject.get();
    if (!station) return;
    station->Select(playerId);
    if (SelectableSlotRaycastAccessor* own = accessor.get()) own->gameObject().setActive(true);
}

void SelectableSlot::Deselect(int playerId) {
    if (SelectableObject* station = _activeSelectableObject.get()) station->OnDeselect(playerId);
}

bool SelectableSlot::TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                        ActionButtonEventType eventType) {
    for (const auto& station : selectableObjects) {
        if (station && station->TryHandleDirection(direction, previousDirection, eventType)) return true;
    }
    return false;
}

bool SelectableSlot::TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) {
    SelectableObject* station = _activeSelectableObject.get();
    return station && station->TryHandleButtonEvent(button, eventType);
}

engine::GameObject* SelectableSlot::GetInteractionObject(ActionButtonType button) {
    SelectableObject* station = _activeSelectableObject.get();
    return station ? station->GetInteractionObject(button) : nullptr;
}

}  // namespace Root
