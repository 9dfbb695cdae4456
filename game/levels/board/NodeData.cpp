/*
 * Stores a cell's index and position before calling InitClickableNode, so an override can already
 * read both.
 */
#include "game/levels/board/NodeData.h"

namespace Mechanics {

void NodeData::Init(engine::Vector2Int index, engine::Vector2 anchoredPosition) {
    Index = index;
    _anchoredPosition = anchoredPosition;
    InitClickableNode();
}

}  // namespace Mechanics
