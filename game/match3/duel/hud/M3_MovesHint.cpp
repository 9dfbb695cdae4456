/*
 * Picks one possible move at random, keeps it in static storage and shows it by marking its piece
 * and nudging it towards the swap. Init has to run first, as it subscribes to the turn's end,
 * which clears the kept move. Until then repeated ShowHint calls show the same move.
 */
#include "game/match3/duel/hud/M3_MovesHint.h"

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/levels/board/BoardPlaceholderData.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

namespace {

// Held in a function-local static, so it is created on first use and shared by all callers for the
// life of the program.
std::optional<CharacterMove>& MovesHintChosen() {
    static std::optional<CharacterMove> chosen;
    return chosen;
}

engine::Subscription& MovesHintSubscription() {
    static engine::Subscription subscription;
    return subscription;
}

M3_NodePiece* MovesHintPiece(const CharacterMove& move) {
    const M3_BoardManager* board = M3_Managers::BoardManager();
    // Checks that the move names a piece before reading its cell; an empty cell gives null, which
    // callers skip.
    const M3_Node* node = board && move.PieceToMove ? board->GetMatch3NodeAtPoint(*move.PieceToMove) : nullptr;
    return node ? node->GetPiece() : nullptr;
}

float MovesHintSpacing() {
    const M3_BoardManager* board = M3_Managers::BoardManager();
    const Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr;
    const Root::BoardPlaceholderData* data = borders ? borders->CurrentBoardData() : nullptr;
    return data ? data->DistanceBetweenPieces : 0.f;
}

}  // namespace

void M3_MovesHint::Init() {
    M3_EventManager* hub = M3_Managers::EventManager();
    MovesHintSubscription() = hub ? hub->TurnEnded.subscribe(&M3_MovesHint::OnTurnEnded) : engine::Subscription{};
    // A move kept from an earlier level would refer to cells of another board, so it is dropped
    // here too.
    MovesHintChosen().reset();
}

void M3_MovesHint::OnTurnEnded(M3_Character* /*character*/) { MovesHintChosen().reset(); }

const std::optional<CharacterMove>& M3_MovesHint::ChosenMove() { return MovesHintChosen(); }

bool M3_MovesHint::ShowHint() {
    std::optional<CharacterMove>& chosen = MovesHintChosen();
    if (!chosen) {
        M3_GameplayCore* core = M3_Managers::GameplayCore();
        const std::vector<CharacterMove>* moves = core ? &core->FindAllPossibleMoves() : nullptr;
        if (!moves || moves->empty()) return false;
        // The index is valid only if range leaves out its upper bound; the empty list was turned
        // away above.
        chosen = (*moves)[static_cast<size_t>(engine::Random::shared().range(0, static_cast<int>(moves->size())))];
    }
    M3_NodePiece* piece = MovesHintPiece(*chosen);
    // A failure here does not release the kept move, so later calls in the turn try the same one
    // again.
    if (!piece || !chosen->DirectionToMove) return false;
    piece->HintPieceAsPossibleMove();
    M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
    const auto* rect = piece->getComponent<engine::RectTransform>();
    // The piece is already marked, so the hint counts as shown even when it cannot be nudged.
    if (!movement || !rect) return true;
    // Cells count downwards while anchored positions grow upwards.
    const engine::Vector2Int direction = *chosen->DirectionToMove;
    const float spacing = MovesHintSpacing();
    const engine::Vector2 home = rect->anchoredPosition();
    // With spacing 100, a piece at (50, 200) and direction (0, 1), the target is (50, 100): one
    // cell down the board is a smaller y.
    movement->StartHintMovement(*piece, {home.x + spacing * static_cast<float>(direction.x),
                                         home.y - spacing * static_cast<float>(direction.y)});
    return true;
}

void M3_MovesHint::HintMoves(const std::vector<CharacterMove>& moves) {
    for (const CharacterMove& move : moves) {
        if (M3_NodePiece* piece = MovesHintPiece(move)) piece->HintPieceAsPossibleMove();
    }
}

}  // namespace Match3
