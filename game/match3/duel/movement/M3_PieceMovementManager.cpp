/*
 * Turns presses on the board into swaps and moves the pieces there and back. A press starts a
 * drag, update follows the pointer, and the end of the drag either swaps with the neighbour
 * dragged towards or counts as a click on the piece. Both ways meet in FlipPiece, which exchanges
 * the pieces in their nodes at once and lets a routine move them on screen; a player's swap that
 * achieves nothing is flipped back. IsBoardMoving, raised by swaps and hint wiggles, decides how a
 * piece sent home is moved. Init has to run first, since it supplies board, camera and distances.
 */
#include "game/match3/duel/movement/M3_PieceMovementManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/media/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/levels/board/BoardPlaceholderData.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/cascade/M3_CascadeRules.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_PieceMovementManager, engine::Component)

M3_PieceMovementManager* M3_Managers::PieceMovementManager() { return Find<M3_PieceMovementManager>(); }

namespace {

// Cells count from 0, so this index lies outside the board and can stand for no target.
constexpr engine::Vector2Int kMovementNoCell{-1, -1};

// Holes and growth never move, and a cell without a piece has nothing to swap.
bool MovementCanSwap(const M3_Node* node) {
    if (!node || node->value == M3_NodeTypeEnum::Abyss || node->value == M3_NodeTypeEnum::Growth) return false;
    return node->GetPiece() != nullptr;
}

engine::Vector2 MovementAnchored(const M3_NodePiece& piece) {
    const engine::RectTransform* rect = piece.Rect();
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

// Far below a pixel: equal pixel travel both ways reads as equal despite the camera's rounding.
constexpr float kMovementDiagonalSlack = 1e-5F;

// The drag's neighbour step: along the axis that moved more; none when both moved alike. Up on screen
// is the row above.
engine::Vector2Int MovementDragStep(engine::Vector2 delta) {
    const float ax = std::abs(delta.x);
    const float ay = std::abs(delta.y);
    // A tie gives no direction, which FollowMouse treats as no swap. Otherwise the larger travel
    // wins: (70, -20) is one column to the right, (10, 60) is one row up, {0, -1}.
    if (std::abs(ax - ay) <= kMovementDiagonalSlack) return {0, 0};
    if (ay < ax) return {delta.x > 0 ? 1 : -1, 0};
    return {0, delta.y > 0 ? -1 : 1};
}

}  // namespace

void M3_PieceMovementManager::fields(engine::Fields& f) {
    f("_debugStepByStepPieceMovement", _debugStepByStepPieceMovement)("_debugBoardStateLog", _debugBoardStateLog);
}

void M3_PieceMovementManager::Init(M3_GameplayCore* gameplayCore) {
    _gameplayCore = gameplayCore;
    _boardManager = M3_Managers::BoardManager();
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    // The game's camera manager is asked first; without it, or without a main camera in it, the
    // engine's main camera serves.
    _mainCamera = cameras && cameras->MainCamera() ? cameras->MainCamera() : engine::Camera::main();
    IsBoardMoving = false;
    const Root::BoardBordersController* borders =
        _boardManager ? _boardManager->BoardBordersController() : nullptr;
    const Root::BoardPlaceholderData* area = borders ? borders->CurrentBoardData() : nullptr;
    // Without board data the distance is 0, and FollowMouse then clamps the offset of a drag to
    // nothing. The half of it is the travel beyond which a drag counts as a swap.
    _offsetDistance = area ? area->DistanceBetweenPieces : 0;
    _halfOffset = _offsetDistance / 2;
    _movementList.clear();
    _piecesGoingHome.clear();
    // Pooled pieces outlive a level: a selection or drag of the last one must not carry over.
    DeselectClickSelectedPiece();
    ResetFollowingMousePiece();
}

// A piece being dragged takes precedence over one selected by a click; null when there is neither.
M3_NodePiece* M3_PieceMovementManager::CurrentSelectedPiece() const {
    if (M3_NodePiece* dragged = _followingMousePiece.get()) return dragged;
    return _clickSelectedPiece.get();
}

// --- Presses and drags ---

void M3_PieceMovementManager::OnPiecePointerDown(M3_NodePiece& piece) {
    M3_GameplayCore* core = _gameplayCore.get();
    // Holes take no presses, and while the core blocks input none are taken at all. Without a core
    // there is nothing to block them.
    if ((core && core->BlockPlayerGameplayInput()) || piece.Value() == M3_NodeTypeEnum::Abyss) return;
    // In selection mode the press chooses a kind of piece for the core and starts no drag; an
    // older click selection is dropped so that it cannot pair up with a later click.
    if (core && core->InSelectionMode) {
        DeselectClickSelectedPiece();
        core->SelectBoardPieceType(piece.Value());
        return;
    }
    SetFollowMousePiece(piece);
}

void M3_PieceMovementManager::SetFollowMousePiece(M3_NodePiece& piece) {
    // One drag at a time: a second press is ignored until the first drag has ended.
    if (_isFollowMousePieceSelected) return;
    _followingMousePiece = &piece;
    _mouseStartPos = PointerWorldPosition().value_or(engine::Vector2{});
    _isFollowMousePieceSelected = true;
    // A piece caught on its way home would otherwise be pulled by that routine and by the pointer
    // in the same frame.
    StopGoingHome(piece);
    _trySwap = false;
    _newIndex = kMovementNoCell;
    piece.IsMovingByMouse = true;
}

void M3_PieceMovementManager::update() {
    if (_isFollowMousePieceSelected) FollowMouse();
}

std::optional<engine::Vector2> M3_PieceMovementManager::PointerWorldPosition() const {
    const engine::Camera* camera = _mainCamera ? _mainCamera.get() : engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = engine::Input::mousePosition();
    return camera->screenToWorldPoint({screen.x, screen.y, 0}).xy();
}

void M3_PieceMovementManager::FollowMouse() {
    M3_NodePiece* piece = _followingMousePiece.get();
    M3_BoardManager* board = _boardManager.get();
    // The piece or the board can be gone while the button is held; the drag is then forgotten
    // without a swap.
    if (!piece || !board) {
        ResetFollowingMousePiece();
        return;
    }
    const std::optional<engine::Vector2> pointer = PointerWorldPosition();
    if (!pointer) return;
    // The pointer's travel measured in the board layer, so that a scaled board follows the finger.
    const engine::Transform* layer = piece->transform().parent();
    engine::Vector2 delta = *pointer - _mouseStartPos;
    // Both points go through the layer and are then subtracted, so its position cancels out and
    // its scale remains: on a layer scaled by 2, 80 world units of travel are 40 in the layer.
    if (layer) {
        delta = layer->inverseTransformPoint({pointer->x, pointer->y, 0}).xy() -
                layer->inverseTransformPoint({_mouseStartPos.x, _mouseStartPos.y, 0}).xy();
    }
    const engine::Vector2Int cell = piece->Index();
    const engine::Vector2Int step = MovementDragStep(delta);
    _newIndex = {cell.x + step.x, cell.y + step.y};
    // Only the axis of the step is kept, so the piece slides along its row or column. Rows count
    // downwards while y grows upwards, hence the minus: 60 up gives step y -1 and offset y +60.
    engine::Vector2 offset{std::abs(delta.x) * static_cast<float>(step.x),
                           -std::abs(delta.y) * static_cast<float>(step.y)};
    const float length = offset.length();
    // The piece goes no further than one cell from home. With a distance of 100, a travel of 150
    // is cut to 100.
    if (length > _offsetDistance && length > 0) offset = offset * (_offsetDistance / length);
    const engine::Vector2 home = board->GetPositionFromPoint(cell);
    piece->MovePieceTo(home + offset);
    const bool farEnough = engine::distance(MovementAnchored(*piece), home) > _halfOffset;
    // Recomputed every frame, so dragging the piece back towards its cell withdraws the swap. With
    // a distance of 100, an offset of 50 is not enough yet and 51 is.
    if (!farEnough || (step.x == 0 && step.y == 0)) {
        _trySwap = false;
        _newIndex = kMovementNoCell;
        return;
    }
    _trySwap = true;
    // Dragged over the board's edge there is no partner, so the drag ends without waiting for the
    // release; FlipPiece then finds no second node and sends the piece home.
    if (!board->GetMatch3NodeAtPoint(_newIndex)) EmptyFollowMousePiece();
}

void M3_PieceMovementManager::EmptyFollowMousePiece() {
    if (!_isFollowMousePieceSelected) return;
    // Piece, decision and target are copied out first, because the reset clears all three. The
    // reset comes before the swap so that the piece is no longer marked as moved by the mouse.
    const engine::Ptr<M3_NodePiece> piece = _followingMousePiece;
    const bool trySwap = _trySwap;
    const engine::Vector2Int target = _newIndex;
    ResetFollowingMousePiece();
    if (!piece) return;
    if (trySwap) {
        DeselectClickSelectedPiece();
        FlipPiece(piece->Index(), target, true);
        return;
    }
    // Too little travel makes the press a click: the piece goes back to its cell and is passed on
    // to the click selection.
    ResetPiece(*piece);
    SelectPieceToSwap(*piece);
}

void M3_PieceMovementManager::ResetFollowingMousePiece() {
    if (M3_NodePiece* piece = _followingMousePiece.get()) piece->IsMovingByMouse = false;
    _followingMousePiece = nullptr;
    _isFollowMousePieceSelected = false;
    _trySwap = false;
    _newIndex = kMovementNoCell;
}

// Breaks off a drag with neither swap nor click. A piece selected by an earlier click stays
// selected.
void M3_PieceMovementManager::ForceResetSelectedPiece() {
    if (!_isFollowMousePieceSelected) return;
    const engine::Ptr<M3_NodePiece> piece = _followingMousePiece;
    ResetFollowingMousePiece();
    if (piece) ResetPiece(*piece);
}

// --- Click selection ---

void M3_PieceMovementManager::SelectPieceToSwap(M3_NodePiece& piece) {
    // First click selects, second click decides: the same piece may fire as a double click, a
    // neighbour is swapped, and anything else just clears the selection.
    M3_NodePiece* selected = _clickSelectedPiece.get();
    if (!selected) {
        _clickSelectedPiece = &piece;
        piece.ToggleSelectedMark(true);
        return;
    }
    M3_GameplayCore* core = _gameplayCore.get();
    if (selected == &piece && core && piece.TryExecuteDoubleClick(core->CurrentCharacter())) {
        // The fired special has left the board: its selection would point at a pooled piece.
        DeselectClickSelectedPiece();
        startRoutine(MovePiecesOnBoardRoutine());
        return;
    }
    const engine::Vector2Int a = selected->Index();
    const engine::Vector2Int b = piece.Index();
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    // The squared distance is 1 only for direct neighbours: (2, 7) and (2, 8) give 0 + 1. A
    // diagonal gives 2 and the same cell 0, so neither swaps.
    if (dx * dx + dy * dy == 1) FlipPiece(a, b, true);
    DeselectClickSelectedPiece();
}

void M3_PieceMovementManager::DeselectClickSelectedPiece() {
    if (M3_NodePiece* selected = _clickSelectedPiece.get()) selected->ToggleSelectedMark(false);
    _clickSelectedPiece = nullptr;
}

// --- Swaps ---

void M3_PieceMovementManager::FlipPiece(engine::Vector2Int first, engine::Vector2Int second, bool isPlayerMove) {
    M3_BoardManager* board = _boardManager.get();
    M3_Node* one = board ? board->GetMatch3NodeAtPoint(first) : nullptr;
    if (!one) return;
    M3_Node* two = board->GetMatch3NodeAtPoint(second);
    const engine::Ptr<M3_NodePiece> pieceOne = one->GetPiece();
    // The second node is null for a target off the board, and that lands here too. The first piece
    // may already have been dragged away from its cell, so it is sent home.
    if (!MovementCanSwap(one) || !MovementCanSwap(two)) {
        if (pieceOne) ResetPiece(*pieceOne);
        return;
    }
    const engine::Ptr<M3_NodePiece> pieceTwo = two->GetPiece();
    // Routines still taking either piece home are stopped, or they would step it alongside the
    // swap's own routine.
    StopGoingHome(*pieceOne);
    StopGoingHome(*pieceTwo);
    // The nodes change hands before anything moves on screen, so the board can be searched for
    // runs as soon as the movement is over.
    one->SetPiece(*pieceTwo, true);
    two->SetPiece(*pieceOne, true);
    startRoutine(MoveSwappedPiecesRoutine(pieceOne, pieceTwo, isPlayerMove));
}

engine::Routine M3_PieceMovementManager::MoveSwappedPiecesRoutine(engine::Ptr<M3_NodePiece> pieceOne,
                                                                  engine::Ptr<M3_NodePiece> pieceTwo,
                                                                  bool isPlayerMove) {
    IsBoardMoving = true;
    while (pieceOne && pieceTwo) {
        // Both take their step every frame.
        const bool oneMoving = pieceOne->UpdateStateOfPiece();
        const bool twoMoving = pieceTwo->UpdateStateOfPiece();
        if (!oneMoving && !twoMoving) break;
        co_await engine::NextFrame{};
    }
    // A swap back, or one whose piece has vanished, ends here and releases the board. Because the
    // swap back is started with isPlayerMove false it is not judged again, which keeps two pieces
    // from flipping to and fro forever.
    if (!isPlayerMove || !pieceOne || !pieceTwo) {
        IsBoardMoving = false;
        co_return;
    }
    const engine::Vector2Int one = pieceOne->Index();
    const engine::Vector2Int two = pieceTwo->Index();
    // Runs before the swap is judged, so a skull swap that is flipped back shows the animation as
    // well.
    AnimateSkullMove(one, two);
    // The board stays marked as moving on the way into MovePiecesOnBoardRoutine, leaving no gap in
    // which a hint wiggle could start.
    if (IsSwapKept(one, two)) {
        _swappedPieceOne = one;
        _swappedPieceTwo = two;
        startRoutine(MovePiecesOnBoardRoutine());
        co_return;
    }
    FlipPiece(one, two, false);
}

void M3_PieceMovementManager::AnimateSkullMove(engine::Vector2Int one, engine::Vector2Int two) const {
    const M3_BoardManager* board = _boardManager.get();
    const M3_GameplayCore* core = _gameplayCore.get();
    M3_AnimationManager* animations = M3_Managers::AnimationManager();
    if (!board || !core || !animations) return;
    if (board->GetValueAtPoint(one) != M3_NodeTypeEnum::Skull && board->GetValueAtPoint(two) != M3_NodeTypeEnum::Skull)
        return;
    M3_Character* mover = core->IsPlayerTurn() ? core->Player() : core->AI();
    if (mover) animations->AnimateMoveDamagePiece(mover->Actor.get());
}

// A special on either cell is enough without a run. Otherwise one of the two swapped cells must
// lie in a run; a run elsewhere on the board does not count.
bool M3_PieceMovementManager::IsSwapKept(engine::Vector2Int one, engine::Vector2Int two) const {
    const M3_BoardManager* board = _boardManager.get();
    if (!board) return false;
    if (M3_CascadeRules::IsSpecial(board->GetValueAtPoint(one))) return true;
    if (M3_CascadeRules::IsSpecial(board->GetValueAtPoint(two))) return true;
    const M3_CellSet runs = board->GetAllConnectedPiecesVer2();
    return runs.Contains(one) || runs.Contains(two);
}

// --- Pieces sent home ---

void M3_PieceMovementManager::ResetPiece(M3_NodePiece& piece) {
    piece.ResetPosition();
    // While the board moves, the piece joins the shared movement list; otherwise it gets a routine
    // of its own, unless one is already taking it home.
    if (IsBoardMoving) {
        AddPieceToMovementList(piece);
        return;
    }
    if (IsGoingHome(piece)) return;
    engine::RoutineHandle routine = startRoutine(ResetPiecePositionRoutine(&piece));
    // A piece that is home already can finish at once, and a finished routine is not worth
    // recording.
    if (routine.isRunning()) _piecesGoingHome.push_back({&piece, routine});
}

engine::Routine M3_PieceMovementManager::ResetPiecePositionRoutine(engine::Ptr<M3_NodePiece> piece) {
    while (piece && piece->UpdateStateOfPiece()) co_await engine::NextFrame{};
}

bool M3_PieceMovementManager::IsGoingHome(const M3_NodePiece& piece) {
    // Finished entries are dropped before the search, so an old trip does not pass for a running
    // one.
    std::erase_if(_piecesGoingHome, [](const PieceGoingHome& going) { return !going.routine.isRunning(); });
    return std::any_of(_piecesGoingHome.begin(), _piecesGoingHome.end(),
                       [&piece](const PieceGoingHome& going) { return going.piece.get() == &piece; });
}

void M3_PieceMovementManager::StopGoingHome(const M3_NodePiece& piece) {
    // Stopping and erasing are separate passes: erasing inside the loop would invalidate its
    // iterator.
    for (PieceGoingHome& going : _piecesGoingHome) {
        if (going.piece.get() == &piece) stopRoutine(going.routine);
    }
    std::erase_if(_piecesGoingHome, [](const PieceGoingHome& going) { return !going.routine.isRunning(); });
}

void M3_PieceMovementManager::AddPieceToMovementList(M3_NodePiece& piece) {
    // A piece has one mover: its own routine stops before the list takes over, and the check below
    // keeps it from being listed, and stepped, twice.
    StopGoingHome(piece);
    if (!IsInMovementList(piece)) _movementList.emplace_back(&piece);
}

bool M3_PieceMovementManager::IsInMovementList(const M3_NodePiece& piece) const {
    return std::any_of(_movementList.begin(), _movementList.end(),
                       [&piece](const engine::Ptr<M3_NodePiece>& moving) { return moving.get() == &piece; });
}

// --- Hint wiggle ---

void M3_PieceMovementManager::StartHintMovement(M3_NodePiece& piece, engine::Vector2 position) {
    // Its end clears the moving flag: it must not run under a swap or a cascade.
    if (IsBoardMoving) return;
    startRoutine(HintMovementRoutine(&piece, position));
}

engine::Routine M3_PieceMovementManager::HintMovementRoutine(engine::Ptr<M3_NodePiece> piece,
                                                             engine::Vector2 position) {
    IsBoardMoving = true;
    if (piece) {
        StopGoingHome(*piece);
        piece->SetMovementPosition(position);
    }
    while (piece && piece->UpdateStateOfPiece()) co_await engine::NextFrame{};
    // The first loop went out to the hint position; the target is now the piece's own cell and the
    // second loop brings it back. If the piece vanishes, both loops end and the flag is still
    // cleared.
    if (piece) piece->ResetPosition();
    while (piece && piece->UpdateStateOfPiece()) co_await engine::NextFrame{};
    IsBoardMoving = false;
}

}  // namespace Match3
