/*
 * Turns one player's input into selection changes and pointer presses while UI has the input. The
 * selection is a single object: the old one is told it is deselected before the new one is
 * hovered, and the player's frame, looked up through the input manager, follows it. Each
 * InterpretInput call runs the base step first, then handles the mouse, the release event and the
 * saved input, and ends with the press unless a minigame popup holds the pointer.
 */
#include "game/ui/ROOT_PlayerUIController.h"

#include "engine/base/log.h"
#include "engine/input/controllers.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_MainConfig.h"
#include "game/ui/FlyingSelectionFrame.h"
#include "game/ui/InputView.h"
#include "game/ui/ROOT_InputBlocker.h"
#include "game/ui/ROOT_InputData.h"
#include "game/ui/ROOT_InputManager.h"
#include "game/ui/SelectableObject.h"

namespace Root {

// False also when there is no main configuration.
bool ROOT_PlayerUIController::IsUseController() {
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    return config && config->useController;
}

bool ROOT_PlayerUIController::TryHandleCurrentSelectableObject() {
    return false;
}

// Null without an input manager, so callers check the result before use.
FlyingSelectionFrame* ROOT_PlayerUIController::Frame() const {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->SelectionFrame(PlayerId()) : nullptr;
}

void ROOT_PlayerUIController::Activate() {
    ROOT_PlayerController::Activate();
    if (!IsUseController()) return;
    FlyingSelectionFrame* frame = Frame();
    if (!frame) return;
    frame->TurnFrameOn();
    if (const ROOT_InputManager* input = Managers::InputManager()) frame->Color(input->PlayerColor(PlayerId()));
}

void ROOT_PlayerUIController::Deactivate() {
    ROOT_PlayerController::Deactivate();
    if (FlyingSelectionFrame* frame = IsUseController() ? Frame() : nullptr) frame->TurnFrameOff();
    ClearCurSelectedObject();
}

// Does nothing without a selection, so Deactivate and a mouse press can both call it freely.
void ROOT_PlayerUIController::ClearCurSelectedObject() {
    SelectableObject* selected = _curSelectedObject.get();
    if (!selected) return;
    selected->OnDeselect(PlayerId());
    _curSelectedObject = nullptr;
}

void ROOT_PlayerUIController::SetSelectableObject(SelectableObject* selectableObject) {
    engine::log::info("SetSelectableObject " + (selectableObject ? selectableObject->name() : std::string("none")));
    // Selecting the same object again sends no second hover; this also covers none when nothing is
    // selected.
    if (selectableObject == _curSelectedObject.get()) return;
    const ROOT_InputManager* input = Managers::InputManager();
    const InputView* view = input ? input->CurrentView() : nullptr;
    // A refused object leaves the old selection and the frame as they were.
    if (!view || !view->HasSelectableObject(selectableObject)) {
        ROOT_DebugManager::Info("You are trying to select object that is not included in current view!");
        return;
    }
    if (SelectableObject* previous = _curSelectedObject.get()) previous->OnDeselect(PlayerId());
    _curSelectedObject = selectableObject;
    selectableObject->OnHover(PlayerId());
    if (FlyingSelectionFrame* frame = Frame()) frame->SetTarget(selectableObject);
}

void ROOT_PlayerUIController::InterpretInput(ROOT_InputData& inputData) {
    ROOT_PlayerController::InterpretInput(inputData);
    // A mouse press while a game controller is in use drops the selection and hides the frame.
    if (IsUseController() && Mouse() && Mouse()->getMouseButtonDown()) {
        ClearCurSelectedObject();
        if (FlyingSelectionFrame* frame = Frame()) frame->TurnFrameOff();
    }
    ROOT_InputManager* input = Managers::InputManager();
    // Raised whether or not a popup holds the pointer, unlike the press below.
    if (input && inputData.ActionButtonEventType == ActionButtonEventType::ButtonUp) input->ControllerUp.raise();
    inputData.SavePrevInput();
    // The pointer inside a minigame popup is the popup's own.
    if (!InputPassedToPopup()) SendPointerPress(inputData);
}

void ROOT_PlayerUIController::SendPointerPress(const ROOT_InputData& inputData) {
    const ActionButtonEventType eventType = inputData.ActionButtonEventType;
    if (eventType == ActionButtonEventType::None) return;
    ROOT_InputManager* input = Managers::InputManager();
    const ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    const bool overUi = input && input->IsControllerOverUi();
    // Without an input manager overUi is false, so the press goes to the click callbacks here and
    // input is not null further down. A blocking general blocker sends presses this way even when
    // the pointer is over UI.
    if (!overUi || (blocker && blocker->Blocking())) {
        TryToProcessClickCallbacks(inputData.MousePosition, eventType);
        return;
    }
    // Over unblocked UI only the button going down raises an event here; a release was already
    // raised in InterpretInput.
    if (eventType == ActionButtonEventType::ButtonDown) input->ControllerDownOverUI.raise();
}

}  // namespace Root
