#include "game/merge/board/producers/MRG_EnergyMakerNodeData.h"

namespace Merge {

std::string MRG_EnergyMakerNodeData::PieceDescription() const {
    return MRG_ProductablePieceNodeData::PieceDescription();
}

void MRG_EnergyMakerNodeData::VisualiseStartProduceOnProductableItem() {}

void MRG_EnergyMakerNodeData::VisualiseStopProduceOnProductableItem() {}

MRG_NodeData* MRG_EnergyMakerNodeData::CreateNewNodeOnBoard(const std::string& item, engine::Vector2Int index) {
    return MRG_ProductablePieceNodeData::CreateNewNodeOnBoard(item, index);
}

}  // namespace Merge
