/*
 * Keeps one screen's list of selectable objects and switches players' input on or off when the
 * screen is activated. Init fills the list from the hierarchy, after which slots can be added and
 * removed one by one. List entries can become empty when their object is destroyed, so code that
 * calls into an entry tests it first. Input for objects that need no selection is sent to a list
 * gathered beforehand, not to the stored one.
 */
#include "game/ui/navigation/InputView.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, InputView, engine::Component)

namespace {

bool IsMultiplayerGame() {
    const IMainManagerServices* main = Managers::MainManagerServices();
    // Without main manager services the game counts as single player.
    return main && main->IsMultiplayerGameplay();
}

}  // namespace

void InputView::fields(engine::Fields& f) {
    f("rayIterations", rayIterations)("baseAngle", baseAngle)("supportHoldingButton", supportHoldingButton)(
        "startSlot", startSlot)("Control", _control);
}

void InputView::Init() { CollectSelectableObjectsFromChildren(); }

void InputView::CollectSelectableObjectsFromChildren() {
    // Clearing first keeps a repeated Init from listing objects twice. It also drops slots added
    // by hand, so those outside this hierarchy must be added after Init.
    _selectableObjects.clear();
    for (SelectableObject* selectable : getComponentsInChildren<SelectableObject>(true)) {
        _selectableObjects.emplace_back(selectable);
    }
}

void InputView::OverrideStartSlot(SelectableObject* selectableObject) {
    // A null is reported and the earlier start slot stays in place.
    if (!selectableObject) {
        ROOT_DebugManager::Error("Can't set null as start selectableObject!");
        return;
    }
    startSlot = selectableObject;
}

void InputView::AddSlotsToView(const std::vector<SelectableObject*>& objects) {
    for (SelectableObject* selectable : objects) AddSlotToView(selectable);
}

// Duplicates are not filtered: an object added twice has two entries, and RemoveSlotFromView takes
// out one of them per call.
void InputView::AddSlotToView(SelectableObject* selectableObject) { _selectableObjects.emplace_back(selectableObject); }

void InputView::RemoveSlotFromView(SelectableObject* selectableObject) {
    // A null argument would otherwise match the first emptied entry and erase it; clearing those
    // out is the work of RefreshView.
    if (!selectableObject) return;
    const auto found = std::find_if(_selectableObjects.begin(), _selectableObjects.end(),
                                    [&](const auto& entry) { return entry.get() == selectableObject; });
    if (found != _selectableObjects.end()) _selectableObjects.erase(found);
}

void InputView::RefreshView() {
    std::erase_if(_selectableObjects, [](const auto& entry) { return !entry; });
}

void InputView::ClearView() { _selectableObjects.clear(); }

void InputView::Reset() { _lastSelectableObjects.fill(nullptr); }

void InputView::SaveLastSeenSelectableObject(int playerIndex, SelectableObject* selectableObject) {
    // There is room for players 0 to 3; for any other index, such as -1 or 4, nothing is saved.
    if (playerIndex < 0 || playerIndex >= static_cast<int>(_lastSelectableObjects.size())) return;
    _lastSelectableObjects[static_cast<size_t>(playerIndex)] = selectableObject;
}

bool InputView::HasSelectableObject(const SelectableObject* selectableObject) const {
    // Without this test a null would be reported as present whenever the list holds an emptied
    // entry.
    if (!selectableObject) return false;
    return std::any_of(_selectableObjects.begin(), _selectableObjects.end(),
                       [&](const auto& entry) { return entry.get() == selectableObject; });
}

SelectableObject* InputView::GetDefaultSelectableObject() const {
    // List order decides, so after Init this is the first object in the hierarchy that can be
    // selected.
    for (const auto& entry : _selectableObjects) {
        if (entry && entry->CanBeSelected()) return entry.get();
    }
    return nullptr;
}

void InputView::OnViewActivate() { SetPlayersHandlers(); }

void InputView::SetPlayersHandlers() {
    ROOT_InputManager* input = Managers::InputManager();
    if (!input) return;
    // Both conditions are needed: a multiplayer view in a single-player game falls through and is
    // controlled by player 0 alone.
    if (_control == ControlType::Multiplayer && IsMultiplayerGame()) {
        input->SetMultiplayerInput();
        input->ActivateAll();
        return;
    }
    // Everyone is switched off before player 0 is switched on, so players activated by an earlier
    // view do not keep control. With ControlType::None nobody is switched back on.
    input->DeactivateAll();
    if (_control != ControlType::None) input->ActivatePlayer(0);
}

void InputView::ReturnToPreviousView() {
    ROOT_InputManager* input = Managers::InputManager();
    // When another view is current the call does nothing, so a view that has already lost the
    // focus cannot take it away from its successor.
    if (input && input->CurrentView() == this) input->ReturnToPreviousView();
}

std::vector<SelectableObject*> InputView::DontRequireSelectObjects() const {
    std::vector<SelectableObject*> objects;
    for (const auto& entry : _selectableObjects) {
        // The active check is made while gathering, so an object that becomes inactive during the
        // broadcast is still called.
        if (entry && entry->DontRequireSelect && entry->CheckIfActive()) objects.push_back(entry.get());
    }
    return objects;
}

void InputView::ProcessInputForDontRequireSelectButtons(ActionButtonType button, ActionButtonEventType eventType) {
    // A handler may add slots to this view or remove them. That would invalidate iterators into
    // _selectableObjects, but this loop walks its own list and is not disturbed.
    for (SelectableObject* selectable : DontRequireSelectObjects()) selectable->TryHandleButtonEvent(button, eventType);
}

void InputView::ProcessDirectionInputForDontRequireSelectButtons(AxisDirection direction,
                                                                 AxisDirection previousDirection,
                                                                 ActionButtonEventType eventType) {
    // Gathered in advance for the same reason as for buttons, so a handler that changes the view's
    // slots does not upset the loop.
    for (SelectableObject* selectable : DontRequireSelectObjects()) {
        selectable->TryHandleDirection(direction, previousDirection, eventType);
    }
}

}  // namespace Root
