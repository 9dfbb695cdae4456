/*
 * Runs a move's cascade on the match-3 board: pieces travel until they settle, runs are destroyed,
 * gaps are refilled, and the pass repeats until nothing changes. MovePiecesOnBoardRoutine drives
 * it and awaits CascadeSettleRoutine for the travelling; the other cascade helpers work on the
 * board between two waits. The state shared by the passes sits in the movement manager, where four
 * members decide whether another pass follows. Tile bonuses, new specials and group sizes belong
 * to the first pass. Finally the turn ends here, unless a defeated opponent has made the cascade
 * ask for the end of the duel.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/match3/base/M3_CONSTANTS.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/cascade/M3_CascadeRules.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/turns/M3_EndOfDuel.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/ui/hints/ROOT_HintManager.h"

namespace Match3 {

namespace {

using engine::Vector2Int;

// Pauses after each scan so that the player sees the board before it falls again.
constexpr double kCascadeScanPause = 0.3;
// Game time between a kill in the cascade and the end of the level.
constexpr float kCascadeEndGameDelay = 1.5f;

// Looks at the four side neighbours, so a cell that touches a run only at a corner does not count.
bool CascadeNextToRun(Vector2Int cell, const M3_CellSet& connected) {
    return connected.Contains({cell.x - 1, cell.y}) || connected.Contains({cell.x + 1, cell.y}) ||
           connected.Contains({cell.x, cell.y - 1}) || connected.Contains({cell.x, cell.y + 1});
}

std::string CascadeBoardText(const M3_BoardManager& board) {
    std::string text = "Board state:";
    for (int y = 0; y < board.boardSizeVertically; ++y) {
        text += '\n';
        for (int x = 0; x < board.boardSizeHorizontally; ++x) {
            text += M3_CascadeRules::BoardLogToken(board.GetValueAtPoint({x, y}));
        }
    }
    return text;
}

M3_Character* CascadeMover(const engine::Ptr<M3_GameplayCore>& core) {
    return core ? core->CurrentCharacter() : nullptr;
}

// Long fire and ice runs make the mover's sun or moon mana grow faster for a few turns.
void CascadeGrantTileBonuses(const std::map<M3_NodeTypeEnum, int>& counts, M3_Character* mover) {
    if (!mover) return;
    for (const auto& [kind, count] : counts) {
        // The counts pool all runs of a kind, so two separate fire runs of three arrive as 6 and
        // give 3 turns.
        const int turns = M3_CascadeRules::BonusTurns(count);
        if (turns == 0) continue;
        if (kind == M3_NodeTypeEnum::Fire) {
            // While an effect from this source still runs, AddTemporaryEffect changes its timer
            // and does not stack a second factor.
            mover->AddTemporaryEffect(M3_CONSTANTS::SUN_MANA_GAIN_MODIFIER_NAME, "*1.5", turns, "fireTileBonus");
        }
        if (kind == M3_NodeTypeEnum::Ice) {
            mover->AddTemporaryEffect(M3_CONSTANTS::MOON_MANA_GAIN_MODIFIER_NAME, "*1.5", turns, "iceTileBonus");
        }
    }
}

// In the first scan each cell goes with the size of its kind's runs; a cell a special emptied first has none.
void CascadeDestroyRuns(M3_BoardManager& board, const M3_CellSet& connected,
                        const std::map<M3_NodeTypeEnum, int>* counts, M3_Character* mover) {
    M3_EventManager* events = M3_Managers::EventManager();
    for (Vector2Int cell : connected) {
        int32_t& onTheWay = board._spawnedIndexArray[static_cast<size_t>(cell.x)];
        // Stops at 0: with 1 stored, two run cells in the same column leave 0 both times.
        onTheWay = std::clamp(onTheWay - 1, 0, board.boardSizeHorizontally);
        int groupSize = 0;
        if (counts) {
            const auto found = counts->find(board.GetValueAtPoint(cell));
            if (found != counts->end()) groupSize = found->second;
        }
        board.DestroyPieceAtPoint(cell, groupSize);
        if (events) events->OnMatchForCharacter(mover);
    }
}

// Adjacency is tested against the set of run cells and not against the board, so it still works
// after the runs themselves have been destroyed.
void CascadeDestroyGrowthNextToRuns(M3_BoardManager& board, const M3_CellSet& connected) {
    for (Vector2Int cell : board.GetAllNodesOfType(M3_NodeTypeEnum::Growth)) {
        if (CascadeNextToRun(cell, connected)) board.DestroyPieceAtPoint(cell, 0);
    }
}

// A special swapped into place without matching fires; whether one did.
bool CascadeFireSwappedSpecial(M3_BoardManager& board, std::optional<Vector2Int> cell) {
    // The kind is read after the runs were destroyed, so a special that went with a run no longer
    // shows here and is not fired twice.
    if (!cell || !M3_CascadeRules::IsSpecial(board.GetValueAtPoint(*cell))) return false;
    board.DestroyPieceAtPoint(*cell, 0);
    return true;
}

void CascadePlaceSpecial(M3_BoardManager& board, std::optional<Vector2Int> cell, M3_NodeTypeEnum special) {
    if (special == M3_NodeTypeEnum::None || !cell) return;
    if (M3_Node* node = board.GetMatch3NodeAtPoint(*cell)) board.SpawnNewPiece(special, *node);
}

bool CascadeAnyPieceTravelling(const std::vector<engine::Ptr<M3_NodePiece>>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const engine::Ptr<M3_NodePiece>& piece) { return piece && piece->IsMoving(); });
}

// One movement step a frame for every travelling piece, refilling behind those that arrive, until the
// board is still.
engine::Routine CascadeSettleRoutine(engine::Ptr<M3_PieceMovementManager> movement,
                                     engine::Ptr<M3_BoardManager> board) {
    while (movement && board && movement->piecesStillMoving) {
        // The debug flag holds the board here, frame by frame, for as long as it is set and a
        // piece travels. The pointer is tested again each time because the manager can go away
        // during a wait.
        while (movement && movement->_debugStepByStepPieceMovement &&
               CascadeAnyPieceTravelling(movement->_movementList)) {
            co_await engine::NextFrame{};
        }
        if (!movement || !board) co_return;
        movement->piecesStillMoving = false;
        bool anyArrived = false;
        bool stillMoving = false;
        // The predicate does the movement itself: each piece takes one step, and those that report
        // no further movement leave the list. Null entries are dropped without counting as
        // arrivals.
        std::erase_if(movement->_movementList, [&anyArrived, &stillMoving](const engine::Ptr<M3_NodePiece>& piece) {
            if (!piece) return true;
            if (piece->UpdateStateOfPiece()) {
                stillMoving = true;
                return false;
            }
            anyArrived = true;
            return true;
        });
        // The refill waits until the walk over the list is finished, so whatever it does to the
        // list cannot disturb the erase.
        if (anyArrived) board->FillEmptyNodesDown();
        // An arrival keeps the loop alive even when nothing else moves, because the refill may
        // have set new pieces going. When the last piece lands, one more pass finds no arrivals
        // and ends the loop.
        movement->piecesStillMoving = stillMoving || anyArrived;
        co_await engine::EndOfFrame{};
        if (movement && movement->piecesStillMoving) co_await engine::EndOfFrame{};
    }
}

}  // namespace

// The kind only filters out cells with nothing to act on; the effect comes from the piece's own
// OnDestroyAction, credited to the character whose turn it is.
void M3_GameplayCore::TakeActionAccordingToNode(M3_NodeTypeEnum value, Vector2Int currentPieceIndex, M3_Node* node,
                                                int groupSize) {
    if (value == M3_NodeTypeEnum::None || value == M3_NodeTypeEnum::Empty || !node) return;
    if (M3_NodePiece* piece = node->GetPiece())
        piece->OnDestroyAction(CurrentCharacter(), currentPieceIndex, groupSize);
}

// Each pass settles, scans, destroys and refills. Between the scan and the pause at the end there
// is no wait, so a frame never shows a half-handled scan.
engine::Routine M3_PieceMovementManager::MovePiecesOnBoardRoutine() {
    engine::Ptr<M3_BoardManager> board = _boardManager ? _boardManager : engine::Ptr(M3_Managers::BoardManager());
    engine::Ptr<M3_GameplayCore> core = _gameplayCore ? _gameplayCore : engine::Ptr(M3_Managers::GameplayCore());
    if (!board) co_return;
    const Root::ROOT_HintManager* hints = Root::Managers::HintManager();
    if (hints && hints->HintsEnabled() && core && core->IsPlayerTurn()) board->HidePotentialMoves();

    IsBoardMoving = true;
    // These members outlive a move, so what the last cascade left in them has to be reset before
    // the loop reads them.
    endGameTriggered = false;
    board->GetAllConnectedPiecesVer2(connectedPieces);
    firstIteration = true;
    bonusTileTriggered = false;
    isAnyNodePieceReassigned = false;

    // connectedPieces still holds the runs destroyed in the pass just done, so the loop ends only
    // after a pass with no run, no fired special and no refill.
    while (bonusTileTriggered || firstIteration || isAnyNodePieceReassigned || !connectedPieces.empty()) {
        // Set by hand so that the settle routine makes at least one pass, even if nothing has
        // flagged a movement yet.
        piecesStillMoving = true;
        co_await engine::EndOfFrame{};
        co_await CascadeSettleRoutine(engine::Ptr<M3_PieceMovementManager>(this), board);
        if (!board) co_return;
        if (_debugBoardStateLog) Root::ROOT_DebugManager::Info(CascadeBoardText(*board));

        // The pieces have moved since the last scan, so the old set no longer fits the board.
        board->GetAllConnectedPiecesVer2(connectedPieces);
        M3_CascadeRules::FirstScan scan;
        if (firstIteration) {
            // Scoring reads the kinds from the board and so must come before the runs are
            // destroyed.
            scan = M3_CascadeRules::ScoreFirstScan(*board, connectedPieces, _swappedPieceOne, _swappedPieceTwo);
            if (M3_EventManager* events = M3_Managers::EventManager()) events->OnGroupsScoredMove(scan.counts);
            CascadeGrantTileBonuses(scan.counts, CascadeMover(core));
        }
        CascadeDestroyRuns(*board, connectedPieces, firstIteration ? &scan.counts : nullptr, CascadeMover(core));
        CascadeDestroyGrowthNextToRuns(*board, connectedPieces);
        bonusTileTriggered = false;
        if (firstIteration) {
            bonusTileTriggered = CascadeFireSwappedSpecial(*board, _swappedPieceOne);
            // The call stands left of the || so that the second special fires even when the first
            // one did.
            bonusTileTriggered = CascadeFireSwappedSpecial(*board, _swappedPieceTwo) || bonusTileTriggered;
            // New specials are placed after the swapped ones fire; the other way round, a special
            // just earned would go off at once. They are also placed before the refill, which
            // would otherwise fill their cells.
            CascadePlaceSpecial(*board, _swappedPieceOne, scan.specialOne);
            CascadePlaceSpecial(*board, _swappedPieceTwo, scan.specialTwo);
        }
        firstIteration = false;
        // The level finish takes over from a defeated opponent: the turn does not end.
        M3_Character* mover = CascadeMover(core);
        if (mover && mover->Opponent && mover->Opponent->CurrentHp <= 0) {
            const engine::Ptr<M3_PieceMovementManager> self(this);
            // The callback may run after this routine is over, so it holds a checked pointer and
            // leaves it to WaitBoardAndEndTurnRoutine to wait for a still board.
            M3_AskEndOfDuel(
                mover,
                [self] {
                    if (self) self->startRoutine(self->WaitBoardAndEndTurnRoutine());
                },
                kCascadeEndGameDelay);
            endGameTriggered = true;
        }
        isAnyNodePieceReassigned = board->FillEmptyNodesDown();
        co_await engine::WaitSeconds{kCascadeScanPause};
        if (!board) co_return;
    }
    // Cleared before the turn ends, so that code run by EndTurn finds the board at rest.
    IsBoardMoving = false;
    if (!endGameTriggered && core) core->EndTurn();
}

engine::Routine M3_PieceMovementManager::WaitBoardAndEndTurnRoutine() {
    while (IsBoardMoving) co_await engine::NextFrame{};
    // Looked up after the wait, so no raw pointer is held across frames.
    M3_GameplayCore* core = _gameplayCore ? _gameplayCore.get() : M3_Managers::GameplayCore();
    if (core) core->EndTurn();
}

}  // namespace Match3
