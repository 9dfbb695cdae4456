#include "game/match3/duel/pieces/M3_GrowthNodePiece.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_GrowthNodePiece, M3_NodePiece)

std::vector<engine::Ptr<M3_GrowthNodePiece>> M3_GrowthNodePiece::_growthNodePieces;
bool M3_GrowthNodePiece::_wasDestroyedThisTurn = false;

void M3_GrowthNodePiece::Init() { M3_NodePiece::Init(); }

void M3_GrowthNodePiece::OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex,
                                         int groupSize) {
    M3_NodePiece::OnDestroyAction(character, currentPieceIndex, groupSize);
}

void M3_GrowthNodePiece::Growth(M3_Character* /*character*/) {}

void M3_GrowthNodePiece::ResetGrowthState() {}

void M3_GrowthNodePiece::onEnable() { M3_NodePiece::onEnable(); }

void M3_GrowthNodePiece::onDestroy() { M3_NodePiece::onDestroy(); }

}  // namespace Match3
