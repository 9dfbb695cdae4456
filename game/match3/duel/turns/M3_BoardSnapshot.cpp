/*
 * Keeps a copy of the board's kinds and a reusable set of marked cells, so a search can swap two
 * values, collect the runs and swap back. A cell counts as marked when its stamp equals the
 * current one, so raising the stamp drops the old marks. The marks must be sized to the snapshot's
 * grid before CollectRuns adds to them.
 */
#include "game/match3/duel/turns/M3_BoardSnapshot.h"

#include <algorithm>
#include <utility>

#include "game/match3/duel/board/M3_RunScanner.h"

namespace Match3 {

void M3_CellMarks::Resize(int width, int height) {
    const size_t size = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    // New entries get 0, which is never the current stamp, so they start unmarked.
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
    // Without the x test a cell past the side would read another row: with width 8, {8, 0} gives
    // index 8, which is {0, 1}.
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
    M3_ScanRuns(
        _width, _height, [this](engine::Vector2Int cell) { return Get(cell); },
        [&runs](engine::Vector2Int cell) { runs.Add(cell); });
}

}  // namespace Match3
