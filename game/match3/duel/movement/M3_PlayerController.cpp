/*
 * Turns a pushed or held stick into a swap of the selected board piece with the nearest piece that
 * way. A push first passes a repeat timer; one that gets through looks for its target among the
 * selectables of the board's pieces, flips the two pieces as a player's move and drops the
 * selection. A routine hosted by the movement manager then waits until the board is still and
 * selects the same piece again, so that the next push has a piece to move.
 */
#include "game/match3/duel/movement/M3_PlayerController.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/managers/Managers.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Match3 {

using Root::SelectableObject;

namespace {

SelectableObject* ControllerSelectableOf(const M3_NodePiece* piece) {
    return piece ? piece->gameObject().getComponent<SelectableObject>() : nullptr;
}

bool ControllerListHolds(const std::vector<SelectableObject*>& list, const SelectableObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// The selectables of the board's pieces, column by column, each once, appended to the list.
void ControllerAddBoardSelectables(std::vector<SelectableObject*>& list, const SelectableObject* without = nullptr) {
    const M3_BoardManager* board = M3_Managers::BoardManager();
    if (!board) return;
    for (int x = 0; x < board->BoardSizeHorizontally(); ++x) {
        for (int y = 0; y < board->BoardSizeVertically(); ++y) {
            const M3_Node* node = board->GetMatch3NodeAtPoint({x, y});
            SelectableObject* selectable = ControllerSelectableOf(node ? node->GetPiece() : nullptr);
            // The search covers entries the caller already had in the list, so a second call on
            // the same list adds nothing twice.
            if (selectable && selectable != without && !ControllerListHolds(list, selectable))
                list.push_back(selectable);
        }
    }
}

bool ControllerViewHolds(const SelectableObject* object) {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    const Root::InputView* view = input ? input->CurrentView() : nullptr;
    if (!view || !object) return false;
    const auto& listed = view->SelectableObjects();
    return std::any_of(listed.begin(), listed.end(),
                       [object](const engine::Ptr<SelectableObject>& entry) { return entry.get() == object; });
}

}  // namespace

// Without a gameplay core there is nothing to ask, and input counts as open.
bool M3_PlayerController::IsInputBlocked() {
    const M3_GameplayCore* core = M3_Managers::GameplayCore();
    return core && core->BlockPlayerGameplayInput();
}

bool M3_PlayerController::TryCustomHandleDirection(Root::ROOT_PlayerUIController& controller,
                                                   Root::ROOT_InputData& inputData) {
    M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
    M3_NodePiece* piece = movement ? movement->CurrentSelectedPiece() : nullptr;
    if (!piece) {
        // The stored selectable is dropped along with the selection, and returning before
        // HandleDirection leaves the repeat timer untouched.
        _currentSelectedObject = nullptr;
        return false;
    }
    _currentSelectedObject = ControllerSelectableOf(piece);
    std::vector<SelectableObject*> candidates;
    ControllerAddBoardSelectables(candidates, _currentSelectedObject.get());
    // HandleDirection appends the board's selectables to the list it is given, which brings the
    // selected piece back in. The copy takes that, so the list searched for a target below can't
    // offer the piece itself.
    std::vector<SelectableObject*> offered = candidates;
    if (!HandleDirection(controller, inputData, offered)) return false;
    // An accepted direction may already have moved the controller's selection to another piece. It
    // is put back on the selected piece before the target is looked up.
    controller.SetSelectableObject(_currentSelectedObject.get());
    SelectableObject* target = controller.FindClosestElementInDirection(inputData.AxisVector, &candidates);
    const M3_NodePiece* targetPiece = target ? target->gameObject().getComponent<M3_NodePiece>() : nullptr;
    if (!targetPiece) return false;
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->DeselectSelectedObjects();
    movement->FlipPiece(piece->Index(), targetPiece->Index(), true);
    // The selection must be gone before OnFlipEnd selects the piece again: selecting a special
    // piece that is still selected counts as the second click, which fires it.
    movement->DeselectClickSelectedPiece();
    movement->ResetFollowingMousePiece();
    // The mode's level manager would host this; the movement manager lives as long as the board.
    movement->startRoutine(OnFlipEnd(_currentSelectedObject));
    return true;
}

bool M3_PlayerController::HandleDirection(Root::ROOT_PlayerUIController& controller, Root::ROOT_InputData& inputData,
                                          std::vector<SelectableObject*>& selectables) {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    // A missing input manager reads as no direction, so the early return below also guards the
    // later use of the pointer.
    const Root::AxisDirection direction =
        input ? input->GetAxisDirection(inputData.AxisVector) : Root::AxisDirection::None;
    if (direction == Root::AxisDirection::None) {
        _currRepeatTime = 0;
        _nextRepeatTime = DESTINATION_REPEAT_TIME;
        return false;
    }
    const auto frameTime = static_cast<float>(engine::Time::unscaledDeltaTime());
    const Root::InputView* view = input->CurrentView();
    const bool heldBefore = inputData.PreviousDirection != Root::AxisDirection::None;
    bool acted = false;
    // In a view without support for holding, or with no view at all, only the first frame of a
    // push can act.
    if (!(view && view->SupportHoldingButton()) && heldBefore) {
        acted = false;
    } else if (!heldBefore || _currRepeatTime > _nextRepeatTime) {
        ControllerAddBoardSelectables(selectables);
        acted = controller.TryHandleDirection(inputData.AxisVector, &selectables);
        // The first action already shortens the wait. With frames of 1/32 s, 0.4 less 5 x 0.03125
        // gives 0.24375; the next gives 0.0875, which the clamp lifts to 0.09. The cut grows with
        // the frame time, so slower frames reach the shortest wait in fewer repeats.
        if (_nextRepeatTime > MIN_REPEAT_TIME) {
            _nextRepeatTime = std::clamp(_nextRepeatTime - REPEAT_TIME_BOOST * frameTime, MIN_REPEAT_TIME,
                                         DESTINATION_REPEAT_TIME);
        }
        _currRepeatTime = 0;
    }
    // Added after the reset, so the acting frame itself counts towards the next wait.
    _currRepeatTime += frameTime;
    return acted;
}

engine::Routine M3_PlayerController::OnFlipEnd(engine::Ptr<SelectableObject> selected) {
    // The flag covers the swap, the way back and a cascade. If the movement manager is gone the
    // wait ends too.
    co_await engine::WaitWhile{[] {
        const M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
        return movement && movement->IsBoardMoving;
    }};
    const M3_GameplayCore* core = M3_Managers::GameplayCore();
    const M3_Character* current = core ? core->CurrentCharacter() : nullptr;
    // The turn may have passed during the wait; a character played by the AI gets no selection.
    if (current && current->IsAIcontrolled()) co_return;
    // Checked only after the wait, since the piece may have left the board or the view in the
    // meantime.
    if (!selected || !ControllerViewHolds(selected.get())) co_return;
    M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
    if (M3_NodePiece* piece = selected->gameObject().getComponent<M3_NodePiece>(); piece && movement)
        movement->SelectPieceToSwap(*piece);
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->SetSelectableObject(selected.get());
}

}  // namespace Match3
