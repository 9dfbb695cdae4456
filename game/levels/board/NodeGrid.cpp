/*
 * Keeps a board's cells in one vector, row after row, and checks the bounds in At and Set before
 * computing an offset.
 */
#include "game/levels/board/NodeGrid.h"

#include <algorithm>

namespace Mechanics {

// Negative sizes become 0 and give an empty grid. _cells is sized from the two counts, so they
// must stay declared before it.
NodeGrid::NodeGrid(int columns, int rows)
    : _columns(std::max(columns, 0)), _rows(std::max(rows, 0)), _cells(static_cast<size_t>(_columns * _rows)) {}

bool NodeGrid::Contains(engine::Vector2Int point) const {
    return point.x >= 0 && point.y >= 0 && point.x < _columns && point.y < _rows;
}

size_t NodeGrid::Offset(engine::Vector2Int point) const {
    // With 5 columns, (2, 3) lands at 3 * 5 + 2 = 17. The point must already have passed Contains.
    return static_cast<size_t>(point.y) * static_cast<size_t>(_columns) + static_cast<size_t>(point.x);
}

NodeData* NodeGrid::At(engine::Vector2Int point) const { return Contains(point) ? _cells[Offset(point)].get() : nullptr; }

void NodeGrid::Set(engine::Vector2Int point, std::unique_ptr<NodeData> node) {
    // Replacing a cell destroys the old one; a node meant for a point outside the grid is
    // destroyed with the parameter.
    if (Contains(point)) _cells[Offset(point)] = std::move(node);
}

}  // namespace Mechanics
