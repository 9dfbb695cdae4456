#pragma once

#include "engine/base/math.h"

namespace Mechanics {

// One cell of a board: its column and row and where it sits inside the board layer. A mode's cell
// creates its clickable node in InitClickableNode.
class NodeData {
public:
    virtual ~NodeData() = default;

    // x: column from 0 at the left; y: row from 0 at the top.
    engine::Vector2Int Index;

    virtual engine::Vector2 AnchoredPosition() const { return _anchoredPosition; }
    // Stores both, then creates the clickable node.
    virtual void Init(engine::Vector2Int index, engine::Vector2 anchoredPosition);
    virtual void InitClickableNode() {}

protected:
    engine::Vector2 _anchoredPosition;
};

}  // namespace Mechanics
