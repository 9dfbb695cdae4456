#pragma once

#include <string>

#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"

namespace Merge {

// A producer whose energy orbs fly out of it; its description counts its remaining lives.
class MRG_EnergyMakerNodeData : public MRG_ProductablePieceNodeData {
public:
    static constexpr const char* START_HARVEST = "startHarvest";
    static constexpr const char* STOP_HARVEST = "stopHarvest";

    std::string PieceDescription() const override;
    void VisualiseStartProduceOnProductableItem() override;
    void VisualiseStopProduceOnProductableItem() override;
    MRG_NodeData* CreateNewNodeOnBoard(const std::string& item, engine::Vector2Int index) override;
};

}  // namespace Merge
