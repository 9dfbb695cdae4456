/*
 * Adds the match-3 rules to the tutorial step of dragging a piece to a given cell. The target's
 * piece is added to the spotlight list, and each release is checked against the movement manager's
 * current selection and swap target. A correct release frees the piece and finishes the event; a
 * wrong one only resets the selection, so the player can try again.
 */
#include "game/match3/duel/tutorial/M3_TutorialMoveItemOnBoard.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

void M3_TutorialMoveItemOnBoard::AddTargetToObjectsToSelect() {
    const M3_BoardManager* board = M3_Managers::BoardManager();
    const M3_Node* cell = board ? board->GetMatch3NodeAtPoint(targetIndex) : nullptr;
    const M3_NodePiece* piece = cell ? cell->GetPiece() : nullptr;
    // Without a board, cell or piece nothing is added, and a later trigger can still add it.
    if (!piece) return;
    const std::string& name = piece->gameObject().name();
    // The trigger fires again after a refresh: the target is lit once.
    const auto same = [&name](const Root::TutorialObjectToSpotlight& entry) { return entry.ObjectToSelect == name; };
    if (std::ranges::any_of(_data.ObjectsToSpotlight, same)) return;
    _data.ObjectsToSpotlight.push_back({name, 0, 0, TARGET_SPOTLIGHT_RADIUS});
}

void M3_TutorialMoveItemOnBoard::OnItemTutorialPointerUp(Common::ClickableNode& node) {
    auto* piece = dynamic_cast<M3_NodePiece*>(&node);
    M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
    if (!piece || !movement) return;
    // Both must hold: the released piece is the one being dragged, and its swap would go to the
    // target cell.
    if (movement->CurrentSelectedPiece() == piece && movement->SwapTargetIndex() == targetIndex) {
        piece->ResetTutorialEvents();
        // Its presses are its own again: a pooled piece would otherwise stay deaf in later levels.
        piece->isMoveManagedByTutorial = false;
        BoardTutorialMoveItemOnBoard::OnItemTutorialPointerUp(node);
        FinishCurrentEvent();
        return;
    }
    movement->ForceResetSelectedPiece();
}

}  // namespace Match3
