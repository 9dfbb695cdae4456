#pragma once

#include <memory>
#include <vector>

#include "game/levels/board/NodeData.h"

namespace Mechanics {

// A board's cells indexed [column, row]; a place may hold no cell.
class NodeGrid {
public:
    NodeGrid() = default;
    NodeGrid(int columns, int rows);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    bool Contains(engine::Vector2Int point) const;
    // None outside the grid or where no cell was put.
    NodeData* At(engine::Vector2Int point) const;
    // Ignored outside the grid.
    void Set(engine::Vector2Int point, std::unique_ptr<NodeData> node);

private:
    size_t Offset(engine::Vector2Int point) const;

    int _columns = 0;
    int _rows = 0;
    std::vector<std::unique_ptr<NodeData>> _cells;
};

}  // namespace Mechanics
