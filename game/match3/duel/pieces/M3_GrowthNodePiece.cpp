#include "game/match3/duel/pieces/M3_GrowthNodePiece.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_GrowthNodePiece, M3_NodePiece)

std::vector<engine::Ptr<M3_GrowthNodePiece>> M3_GrowthNodePiece::_growthNodePieces;
bool M3_GrowthNodePiece::_wasDestroyedThisTurn = false;

namespace {

// The class's own handlers; replacing one ends the previous, so each is subscribed once.
engine::Subscription M3GrowthOnTurnEnded;
engine::Subscription M3GrowthOnLevelCleared;

void M3GrowthJoin(M3_GrowthNodePiece* piece) {
    auto& pieces = M3_GrowthNodePiece::_growthNodePieces;
    const bool listed = std::any_of(pieces.begin(), pieces.end(), [piece](const auto& p) { return p.get() == piece; });
    if (!listed) pieces.emplace_back(piece);
}

// A cell growth may take over: on the board and holding a piece that is neither a hole nor growth.
bool M3GrowthCanTake(const M3_BoardManager& board, engine::Vector2Int cell) {
    const M3_NodeTypeEnum kind = board.GetValueAtPoint(cell);
    return kind != M3_NodeTypeEnum::None && kind != M3_NodeTypeEnum::Empty && kind != M3_NodeTypeEnum::Abyss &&
           kind != M3_NodeTypeEnum::Growth;
}

// An active piece that its cell still holds (not one left over from an earlier board, nor one playing
// its destroy animation).
bool M3GrowthOnBoard(const M3_BoardManager& board, const M3_GrowthNodePiece* piece) {
    if (!piece || !piece->gameObject().activeInHierarchy()) return false;
    const M3_Node* node = board.GetMatch3NodeAtPoint(piece->Index());
    return node && node->_piece.get() == piece;
}

// Removes and returns a uniformly drawn entry.
template <class T>
T M3GrowthTakeRandom(std::vector<T>& from) {
    const auto at = static_cast<size_t>(engine::Random::shared().range(0, static_cast<int>(from.size())));
    T taken = std::move(from[at]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
    return taken;
}

}  // namespace

void M3_GrowthNodePiece::Init() {
    M3_NodePiece::Init();
    M3GrowthJoin(this);
    if (M3_EventManager* hub = M3_Managers::EventManager()) {
        M3GrowthOnTurnEnded = hub->TurnEnded.subscribe(std::function<void(M3_Character*)>(&M3_GrowthNodePiece::Growth));
    }
    if (Root::ROOT_EventManager* bus = Root::Managers::EventManager()) {
        M3GrowthOnLevelCleared = bus->LevelGameplayClear.subscribe(std::function<void()>(&ResetGrowthState));
    }
}

// A pooled piece handed out again after a level was cleared joins the list again.
void M3_GrowthNodePiece::onEnable() {
    M3_NodePiece::onEnable();
    M3GrowthJoin(this);
}

void M3_GrowthNodePiece::onDestroy() {
    std::erase_if(_growthNodePieces, [this](const auto& piece) { return !piece || piece.get() == this; });
    M3_NodePiece::onDestroy();
}

void M3_GrowthNodePiece::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
    _wasDestroyedThisTurn = true;
}

void M3_GrowthNodePiece::Growth(M3_Character* character) {
    if (_wasDestroyedThisTurn) {
        _wasDestroyedThisTurn = false;
        return;
    }
    M3_BoardManager* board = M3_Managers::BoardManager();
    if (!board || !character || character->IsAIcontrolled()) return;
    std::vector<engine::Ptr<M3_GrowthNodePiece>> candidates;
    for (const auto& piece : _growthNodePieces) {
        if (M3GrowthOnBoard(*board, piece.get())) candidates.push_back(piece);
    }
    while (!candidates.empty()) {
        const engine::Vector2Int at = M3GrowthTakeRandom(candidates)->Index();
        // Right, left, below, above.
        std::vector<engine::Vector2Int> sides{{at.x + 1, at.y}, {at.x - 1, at.y}, {at.x, at.y + 1}, {at.x, at.y - 1}};
        while (!sides.empty()) {
            const engine::Vector2Int side = M3GrowthTakeRandom(sides);
            if (!M3GrowthCanTake(*board, side)) continue;
            board->ForceChangeValueAtPoint(side, M3_NodeTypeEnum::Growth);
            return;
        }
    }
}

void M3_GrowthNodePiece::ResetGrowthState() {
    _growthNodePieces.clear();
    _wasDestroyedThisTurn = false;
}

}  // namespace Match3
