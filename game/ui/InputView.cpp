/*
 * Defines InputView with methods that do nothing: added slots are not kept, input is not passed
 * on, and fields() registers nothing to load. Callers have to cope with the fixed answers of the
 * two lookups.
 */
#include "game/ui/InputView.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, InputView, engine::Component)

void InputView::fields(engine::Fields& /*f*/) {}
void InputView::Init() {}
// Null at all times, so a caller that wants to select the default object must check first.
SelectableObject* InputView::GetDefaultSelectableObject() const { return nullptr; }
void InputView::OnViewActivate() {}
void InputView::CollectSelectableObjectsFromChildren() {}
void InputView::OverrideStartSlot(SelectableObject* /*selectableObject*/) {}
void InputView::AddSlotsToView(const std::vector<SelectableObject*>& /*objects*/) {}
void InputView::AddSlotToView(SelectableObject* /*selectableObject*/) {}
void InputView::RemoveSlotFromView(SelectableObject* /*selectableObject*/) {}
void InputView::RefreshView() {}
void InputView::ClearView() {}
void InputView::Reset() {}
void InputView::SaveLastSeenSelectableObject(int /*playerIndex*/, SelectableObject* /*selectableObject*/) {}
// Stays false even for an object just passed to AddSlotToView(), as no slot is stored.
bool InputView::HasSelectableObject(const SelectableObject* /*selectableObject*/) const { return false; }
void InputView::SetPlayersHandlers() {}
void InputView::ReturnToPreviousView() {}
void InputView::ProcessInputForDontRequireSelectButtons(ActionButtonType, ActionButtonEventType) {}
void InputView::ProcessDirectionInputForDontRequireSelectButtons(AxisDirection, AxisDirection, ActionButtonEventType) {}

}  // namespace Root
