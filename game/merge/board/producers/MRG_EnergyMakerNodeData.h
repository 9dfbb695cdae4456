#pragma once

#include <string>

#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"

namespace Merge {

// A producer whose energy orbs fly out of it to their cells; its description counts its remaining lives.
class MRG_EnergyMakerNodeData : public MRG_ProductablePieceNodeData {
public:
    static constexpr const char* START_HARVEST = "startHarvest";
    static constexpr const char* STOP_HARVEST = "stopHarvest";

    // The row's description and " Lifes: " with the lives left.
    std::string PieceDescription() const override;
    void VisualiseStartProduceOnProductableItem() override;
    void VisualiseStopProduceOnProductableItem() override;
    // The piece as a producer makes it; an orb starts on the maker and flies to its cell.
    MRG_NodeData* CreateNewNodeOnBoard(const std::string& item, engine::Vector2Int index) override;

private:
    void SetHarvestTrigger(const char* trigger);
};

}  // namespace Merge
