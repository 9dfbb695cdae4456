#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/match3/duel/board/M3_CellSet.h"

namespace engine {
class Camera;
}

namespace Match3 {

class M3_BoardManager;
class M3_GameplayCore;
class M3_NodePiece;

// The player's hands on the board and the pieces' travel: a press drags a piece towards a neighbour or
// selects it, two selected neighbours swap, a swap without a run or a special piece swaps back, a second
// click fires a special piece, and pieces sent home or falling move one smoothed step a frame. The cascade
// that follows a kept swap runs here too (its bodies live with the cascade).
class M3_PieceMovementManager : public engine::Component {
public:
    // A swap, a hint wiggle or a cascade is under way: board input is blocked while it is set.
    bool IsBoardMoving = false;
    bool _debugStepByStepPieceMovement = false;  // the cascade waits for every piece before its next step
    bool _debugBoardStateLog = false;            // the cascade logs the board before each scan

    // Pieces travelling to their cells under the cascade.
    std::vector<engine::Ptr<M3_NodePiece>> _movementList;
    // The two cells of the last kept swap: one is where the first piece of the swap now lies.
    std::optional<engine::Vector2Int> _swappedPieceOne;
    std::optional<engine::Vector2Int> _swappedPieceTwo;

    // The cascade's own state, read and written by its routine only.
    M3_CellSet connectedPieces;  // the run cells of its last scan
    bool firstIteration = false;
    bool bonusTileTriggered = false;
    bool isAnyNodePieceReassigned = false;
    bool piecesStillMoving = false;
    bool endGameTriggered = false;

    void fields(engine::Fields& f) override;

    // Keeps the core, the board and the main camera; the drag reach is the board's spacing.
    void Init(M3_GameplayCore* gameplayCore);

    M3_GameplayCore* GameplayCore() const { return _gameplayCore.get(); }
    std::vector<engine::Ptr<M3_NodePiece>>& MovementList() { return _movementList; }
    // The neighbour a dragged piece would swap with on release; (-1, -1) when none.
    engine::Vector2Int SwapTargetIndex() const { return _newIndex; }
    // The dragged piece when there is one, else the click-selected one.
    M3_NodePiece* CurrentSelectedPiece() const;
    M3_NodePiece* ClickSelectedPiece() const { return _clickSelectedPiece.get(); }
    bool IsDragging() const { return _isFollowMousePieceSelected; }

    // A press on a piece: a drag starts, or in node-selection mode the piece's kind goes to the spell.
    void OnPiecePointerDown(M3_NodePiece& piece);
    // The press is released: a far enough drag swaps, a short one counts as a click.
    void EmptyFollowMousePiece();
    void OnPiecePointerUp() { EmptyFollowMousePiece(); }

    // Swaps the pieces of two cells and moves them; only the swap back passes isPlayerMove false.
    void FlipPiece(engine::Vector2Int first, engine::Vector2Int second, bool isPlayerMove);

    // A first click selects, a click on a neighbour swaps, a second click on a special fires it.
    void SelectPieceToSwap(M3_NodePiece& piece);
    void DeselectClickSelectedPiece();
    // Ignored while a drag is on.
    void SetFollowMousePiece(M3_NodePiece& piece);
    // The drag ends without moving the piece.
    void ResetFollowingMousePiece();
    // The dragged piece goes home and the drag ends.
    void ForceResetSelectedPiece();

    // Sends a piece to its cell: on its own while the board is still, with the cascade while it moves.
    void ResetPiece(M3_NodePiece& piece);
    // Appends a piece that is not in the list yet.
    void AddPieceToMovementList(M3_NodePiece& piece);
    bool IsInMovementList(const M3_NodePiece& piece) const;

    // The hint wiggle: the piece goes to the position and back home.
    void StartHintMovement(M3_NodePiece& piece, engine::Vector2 position);

    // The cascade after a kept move, and the end of the turn once the board is still.
    engine::Routine MovePiecesOnBoardRoutine();
    engine::Routine WaitBoardAndEndTurnRoutine();

protected:
    void update() override;

private:
    engine::Routine MoveSwappedPiecesRoutine(engine::Ptr<M3_NodePiece> pieceOne, engine::Ptr<M3_NodePiece> pieceTwo,
                                             bool isPlayerMove);
    engine::Routine ResetPiecePositionRoutine(engine::Ptr<M3_NodePiece> piece);
    engine::Routine HintMovementRoutine(engine::Ptr<M3_NodePiece> piece, engine::Vector2 position);

    // One frame of the drag.
    void FollowMouse();
    // A kept swap makes a run through one of its cells or moves a special piece.
    bool IsSwapKept(engine::Vector2Int one, engine::Vector2Int two) const;
    // A skull moved by the swap: the mover's actor plays its damage-piece move.
    void AnimateSkullMove(engine::Vector2Int one, engine::Vector2Int two) const;
    bool IsGoingHome(const M3_NodePiece& piece);
    // A swap, a drag, the hint or the cascade takes the piece over from its way home.
    void StopGoingHome(const M3_NodePiece& piece);
    // The pointer in the world, through the main camera.
    std::optional<engine::Vector2> PointerWorldPosition() const;

    engine::Ptr<M3_GameplayCore> _gameplayCore;
    engine::Ptr<M3_BoardManager> _boardManager;
    engine::Ptr<engine::Camera> _mainCamera;
    bool _trySwap = false;
    bool _isFollowMousePieceSelected = false;
    engine::Vector2 _mouseStartPos;
    engine::Vector2Int _newIndex{-1, -1};
    engine::Ptr<M3_NodePiece> _followingMousePiece;
    engine::Ptr<M3_NodePiece> _clickSelectedPiece;
    float _offsetDistance = 0;
    float _halfOffset = 0;
    // Pieces on their own way home, each with its one routine: a piece has one mover at a time, or it
    // would travel at double speed.
    struct PieceGoingHome {
        engine::Ptr<M3_NodePiece> piece;
        engine::RoutineHandle routine;
    };
    std::vector<PieceGoingHome> _piecesGoingHome;
};

}  // namespace Match3
