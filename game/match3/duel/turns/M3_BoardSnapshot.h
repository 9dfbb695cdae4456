#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Match3 {

// A set of board cells held as marks over the grid: adding, testing and clearing allocate nothing once
// the grid size was seen. Counts each cell once.
class M3_CellMarks {
public:
    void Resize(int width, int height);
    // Forgets every mark in constant time.
    void Clear();
    void Add(engine::Vector2Int cell);
    bool Contains(engine::Vector2Int cell) const;
    int Count() const { return _count; }

private:
    int Index(engine::Vector2Int cell) const { return cell.y * _width + cell.x; }

    std::vector<uint32_t> _stamps;
    uint32_t _stamp = 1;
    int _width = 0;
    int _count = 0;
};

// The board's kinds copied into a reused grid, so that swaps can be tried and undone in place without
// moving a piece. Reading outside gives None.
class M3_BoardSnapshot {
public:
    void Resize(int width, int height);
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(engine::Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _width && cell.y < _height;
    }
    M3_NodeTypeEnum Get(engine::Vector2Int cell) const {
        return Contains(cell) ? _values[static_cast<size_t>(cell.y * _width + cell.x)] : M3_NodeTypeEnum::None;
    }
    // Inside only.
    void Set(engine::Vector2Int cell, M3_NodeTypeEnum value);
    void Swap(engine::Vector2Int a, engine::Vector2Int b);

    // Every cell in a run of three or more, rows first, then columns; Empty, Abyss and Growth never match.
    void CollectRuns(M3_CellMarks& runs) const;

private:

    std::vector<M3_NodeTypeEnum> _values;
    int _width = 0;
    int _height = 0;
};

}  // namespace Match3
