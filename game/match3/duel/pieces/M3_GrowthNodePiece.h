#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"

namespace Match3 {

// A blocker that spreads: at the end of each of the player's turns one growth piece takes over one
// neighbouring cell, unless a growth piece was destroyed during that turn. Ignores presses.
class M3_GrowthNodePiece : public M3_NodePiece {
public:
    // Every growth piece prepared so far (pooled ones included), shared by the class.
    static std::vector<engine::Ptr<M3_GrowthNodePiece>> _growthNodePieces;
    static bool _wasDestroyedThisTurn;

    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Growth; }
    // Joins the shared list; the spreading handler is subscribed to the hub once for the class.
    void Init() override;
    void OnMatch3PointerDown() override {}
    void OnMatch3PointerUp() override {}
    void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize) override;

    // The shared end-of-turn handler: spreads one growth piece onto a neighbour.
    static void Growth(M3_Character* character);
    // A level is cleared: the shared list and flag start over (pooled pieces survive levels).
    static void ResetGrowthState();

protected:
    void onEnable() override;
    void onDestroy() override;
};

}  // namespace Match3
