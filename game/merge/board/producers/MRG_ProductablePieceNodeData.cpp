#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"

namespace Merge {

void MRG_ProductablePieceNodeData::Init() { MRG_NodeData::Init(); }

void MRG_ProductablePieceNodeData::OnPointerDown() { MRG_NodeData::OnPointerDown(); }

void MRG_ProductablePieceNodeData::PointerUpOnDoubleTapNode() { MRG_NodeData::PointerUpOnDoubleTapNode(); }

void MRG_ProductablePieceNodeData::OnInsideBoardItemTap() { MRG_NodeData::OnInsideBoardItemTap(); }

void MRG_ProductablePieceNodeData::VisualiseStartProduceOnProductableItem() {}

void MRG_ProductablePieceNodeData::VisualiseStopProduceOnProductableItem() {}

void MRG_ProductablePieceNodeData::Produce() {}

MRG_NodeData* MRG_ProductablePieceNodeData::CreateNewNodeOnBoard(const std::string&, engine::Vector2Int) {
    return nullptr;
}

}  // namespace Merge
