#include "game/merge/board/producers/MRG_FlyingNodeData.h"

namespace Merge {

void MRG_FlyingNodeData::OnCatchBySpotlight() {}

void MRG_FlyingNodeData::PointerUpOnNodeMove(engine::Vector2Int) {}

void MRG_FlyingNodeData::OnOutOfBoardItemTap() { MRG_NodeData::OnOutOfBoardItemTap(); }

void MRG_FlyingNodeData::OnCatchFlyingObject() { MRG_NodeData::OnCatchFlyingObject(); }

void MRG_FlyingNodeData::VisualiseCatchFlyingObject() {}

}  // namespace Merge
