/*
 * Routes one frame's input on a board to the first taker: escape, the tutorial, the pressed node,
 * the controllers' selected objects and finally the current view. A press remembers its node in
 * `clickableNode`, and the matching release is sent to that node wherever the pointer is by then.
 * `InterpretInput` is the entry point and checks that the input manager exists, which the button
 * and direction helpers rely on. Menu buttons and directions are handled only when no earlier step
 * has ended the frame.
 */
#include "game/levels/board/BoardPlayerController.h"

#include "engine/core/game_object.h"
#include "engine/input/controllers.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/board/ClickableNode.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Mechanics {

using Root::ActionButtonEventType;
using Root::ROOT_InputData;
using Root::ROOT_InputManager;
using Root::ROOT_PlayerController;

namespace {

// A tutorial step holds the input: a waiting story event, the tutorial block or the general blocker.
bool TutorialBlocksInput(const ROOT_InputManager& input) {
    Root::ITutorialBlockingEvent* tutorialEvent = nullptr;
    engine::GameObject* tutorialObject = nullptr;
    // Only the yes or no answer counts; the event and object the query fills in are not used.
    if (input.TryGetTutorialBlockingEvent(tutorialEvent, tutorialObject) || input.TutorialBlockActive()) return true;
    const Root::ROOT_InputBlocker* blocker = input.InputBlocker();
    return blocker && blocker->Blocking();
}

// Null for a null object as well as for one without a node, so callers need just one check.
Common::ClickableNode* NodeOf(const engine::GameObject* object) {
    return object ? object->getComponent<Common::ClickableNode>() : nullptr;
}

}  // namespace

void BoardPlayerController::InterpretInput(ROOT_InputData& inputData) {
    // Escape comes before the block check, so it works even while other input is blocked.
    if (inputData.Escape) {
        Root::FUNCTIONS::EscapeContent();
        return;
    }
    ROOT_InputManager* input = Root::Managers::InputManager();
    if (IsInputBlocked() || !input) return;
    switch (inputData.ActionButtonEventType) {
        case ActionButtonEventType::ButtonDown:
        case ActionButtonEventType::ButtonUp:
            // While a tutorial holds the input, presses and releases go to its handler alone, and
            // menu buttons and directions are skipped for that frame.
            if (TutorialBlocksInput(*input)) {
                HandleTutorialButton(inputData);
                return;
            }
            // A press ends the frame whether or not something took it.
            if (inputData.ActionButtonEventType == ActionButtonEventType::ButtonDown) {
                HandleButtonDown(inputData);
                return;
            }
            // A release nobody takes goes on to the menu buttons and the direction.
            if (HandleButtonUp(inputData)) return;
            break;
        case ActionButtonEventType::ButtonHold:
            if (TutorialBlocksInput(*input)) return;
            break;
        case ActionButtonEventType::None: break;
    }
    HandleMenuActions(inputData);
    HandleDirection(inputData);
    // Saved last because `HandleDirection` still hands the previous direction to the view.
    inputData.SavePrevInput();
}

void BoardPlayerController::HandleTutorialButton(ROOT_InputData& inputData) {
    if (inputData.ActionButtonEventType == ActionButtonEventType::ButtonUp) {
        // The release is delivered during a tutorial too, so a node pressed earlier does not stay
        // remembered.
        ReleasePressedNode(ActionButtonEventType::ButtonUp);
        return;
    }
    // This call also sets `clickableNode`, which the branch below reads to tell a node from any
    // other object.
    engine::GameObject* target = PressTargetAt(inputData);
    if (!target) return;
    // A node is clicked through the blocker's filter; any other object gets its plain mouse event.
    if (Common::ClickableNode* node = clickableNode.get()) {
        ROOT_PlayerController::ClickOnCallback(node->ClickCallback(), ActionButtonEventType::ButtonDown);
    } else {
        ROOT_PlayerController::CallMouseEvent(target, ActionButtonEventType::ButtonDown);
    }
}

bool BoardPlayerController::HandleButtonUp(ROOT_InputData& inputData) {
    if (clickableNode) {
        // The node gets its release without a new pointer lookup, and the selections are not
        // offered this one.
        ReleasePressedNode(ActionButtonEventType::ButtonUp);
        return true;
    }
    return OfferSelections(inputData);
}

void BoardPlayerController::HandleButtonDown(ROOT_InputData& inputData) {
    ROOT_InputManager* input = Root::Managers::InputManager();
    if (!input->IsObjectInputValid(Root::InputMode::Down)) return;
    // An object under the pointer takes the press even if it has no node; the fallbacks below run
    // only when nothing was hit.
    if (engine::GameObject* target = PressTargetAt(inputData)) {
        ROOT_PlayerController::CallMouseEvent(target, ActionButtonEventType::ButtonDown);
        return;
    }
    // With the right button and nothing under the pointer, the first active controller whose
    // selected object carries a node gets the press.
    if (inputData.ButtonType == Root::ActionButtonType::ButtonRight) {
        for (Root::ROOT_PlayerUIController* controller : input->GetActiveControllers()) {
            const Root::SelectableObject* selected = controller->CurSelectedObject();
            if (!selected) continue;
            // Stored in the member rather than a local so that the later release reaches this
            // node. When no selected object has a node, it ends up null.
            clickableNode = NodeOf(&selected->gameObject());
            if (!clickableNode) continue;
            ROOT_PlayerController::CallMouseEvent(&clickableNode->gameObject(), ActionButtonEventType::ButtonDown);
            return;
        }
    }
    if (OfferSelections(inputData)) return;
    // The current view comes last, for buttons that work without a selection.
    if (Root::InputView* view = input->CurrentView()) {
        view->ProcessInputForDontRequireSelectButtons(inputData.ButtonType, ActionButtonEventType::ButtonDown);
    }
}

void BoardPlayerController::HandleMenuActions(const ROOT_InputData& inputData) const {
    const MechanicsModel* model = MechanicsConnector::CurrentMechanicsModel();
    IIngameMenu* menu = model ? model->IngameMenu() : nullptr;
    const engine::ControllerPlayer* player = inputData.InputPlayer();
    if (!menu || !player) return;
    // The two buttons are read from the player directly and independently, so both menu actions
    // can run in one frame.
    if (player->getButtonDown("Show Cursor")) menu->OnRightShouder1Down();
    if (player->getButtonDown("Activate Map")) menu->OnLeftShouder1Down();
}

void BoardPlayerController::HandleDirection(ROOT_InputData& inputData) {
    if (inputData.AxisDirection == Root::AxisDirection::None) return;
    ROOT_InputManager* input = Root::Managers::InputManager();
    for (Root::ROOT_PlayerUIController* controller : input->GetActiveControllers()) {
        // For each controller the custom handling goes first, and the selected object is tried
        // only if that declines. The first controller to accept ends the search, so a direction is
        // used once.
        if (TryCustomHandleDirection(*controller, inputData) || controller->TryHandleCurrentSelectableObject()) return;
    }
    if (Root::InputView* view = input->CurrentView()) {
        view->ProcessDirectionInputForDontRequireSelectButtons(inputData.AxisDirection, inputData.PreviousDirection,
                                                               inputData.ActionButtonEventType);
    }
}

// Offers the input to the active controllers in turn and stops at the first that accepts.
bool BoardPlayerController::OfferSelections(ROOT_InputData& inputData) const {
    for (Root::ROOT_PlayerUIController* controller : Root::Managers::InputManager()->GetActiveControllers()) {
        if (!controller->TryHandleCurrentSelectableObject()) continue;
        // Saved here because an accepted input makes `InterpretInput` return before its own save
        // at the end.
        inputData.SavePrevInput();
        return true;
    }
    return false;
}

void BoardPlayerController::ReleasePressedNode(ActionButtonEventType eventType) {
    Common::ClickableNode* node = clickableNode.get();
    // Cleared before the callback runs, so a node that the callback causes to be remembered is not
    // wiped afterwards, and the same press cannot be released twice.
    clickableNode = nullptr;
    if (node) ROOT_PlayerController::ClickOnCallback(node->ClickCallback(), eventType);
}

engine::GameObject* BoardPlayerController::PressTargetAt(const ROOT_InputData& inputData) {
    engine::GameObject* target = nullptr;
    // A miss leaves the remembered node unchanged, while a hit on an object without a node clears
    // it.
    if (!ROOT_PlayerController::TryGetTargetObject(inputData.MousePosition.xy(), target)) return nullptr;
    clickableNode = NodeOf(target);
    return target;
}

}  // namespace Mechanics
