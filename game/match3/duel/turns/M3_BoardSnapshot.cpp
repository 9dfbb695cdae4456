#include "game/match3/duel/turns/M3_BoardSnapshot.h"

#include <algorithm>
#include <utility>

namespace Match3 {

namespace {

bool M3SnapshotNeverMatches(M3_NodeTypeEnum value) {
    return value == M3_NodeTypeEnum::Empty || value == M3_NodeTypeEnum::Abyss || value == M3_NodeTypeEnum::Growth;
}

}  // namespace

void M3_CellMarks::Resize(int width, int height) {
    const size_t size = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    if (_stamps.size() < size) _stamps.resize(size, 0);
    _width = width;
    Clear();
}

void M3_CellMarks::Clear() {
    _count = 0;
    if (++_stamp != 0) return;
    // The stamp wrapped: old marks could read as new ones.
    std::fill(_stamps.begin(), _stamps.end(), 0);
    _stamp = 1;
}

void M3_CellMarks::Add(engine::Vector2Int cell) {
    uint32_t& mark = _stamps[static_cast<size_t>(Index(cell))];
    if (mark == _stamp) return;
    mark = _stamp;
    ++_count;
}

bool M3_CellMarks::Contains(engine::Vector2Int cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= _width) return false;
    const size_t index = static_cast<size_t>(Index(cell));
    return index < _stamps.size() && _stamps[index] == _stamp;
}

void M3_BoardSnapshot::Resize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    _values.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), M3_NodeTypeEnum::None);
}

void M3_BoardSnapshot::Set(engine::Vector2Int cell, M3_NodeTypeEnum value) {
    if (Contains(cell)) _values[static_cast<size_t>(cell.y * _width + cell.x)] = value;
}

void M3_BoardSnapshot::Swap(engine::Vector2Int a, engine::Vector2Int b) {
    if (!Contains(a) || !Contains(b)) return;
    std::swap(_values[static_cast<size_t>(a.y * _width + a.x)], _values[static_cast<size_t>(b.y * _width + b.x)]);
}

void M3_BoardSnapshot::CollectRuns(M3_CellMarks& runs) const {
    if (_width >= 2) {
        for (int y = 0; y < _height; ++y) CollectLine({0, y}, {1, 0}, _width, runs);
    }
    if (_height >= 2) {
        for (int x = 0; x < _width; ++x) CollectLine({x, 0}, {0, 1}, _height, runs);
    }
}

// Compares each cell with the next along the line; a run of three or more is added whole, also when it
// reaches the line's end.
void M3_BoardSnapshot::CollectLine(engine::Vector2Int start, engine::Vector2Int step, int length,
                                   M3_CellMarks& runs) const {
    const auto cellAt = [&](int i) { return engine::Vector2Int{start.x + step.x * i, start.y + step.y * i}; };
    const auto addCells = [&](int from, int to) {
        for (int i = from; i <= to; ++i) runs.Add(cellAt(i));
    };
    int run = 0;
    bool inRun = false;
    for (int i = 0; i <= length - 2; ++i) {
        const M3_NodeTypeEnum a = Get(cellAt(i));
        if (M3SnapshotNeverMatches(a)) continue;
        if (a == Get(cellAt(i + 1))) {
            run = inRun ? run + 1 : 2;
            inRun = true;
        } else {
            inRun = false;
            if (run >= 3) {
                addCells(i - run + 1, i);
                run = 0;
            }
        }
        if (run >= 3 && inRun && i == length - 2) {
            addCells(i + 2 - run, i + 1);
            run = 0;
        }
    }
}

}  // namespace Match3
