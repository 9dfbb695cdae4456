#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/math.h"

namespace Match3 {

// Board cells without duplicates, enumerated in the order they were first added. Kept as a plain
// vector: the sets of a scan are small, and a cleared set reuses its storage (scans run per possible move).
class M3_CellSet {
public:
    using const_iterator = std::vector<engine::Vector2Int>::const_iterator;

    // False when the cell was already in.
    bool Add(engine::Vector2Int cell) {
        if (Contains(cell)) return false;
        _cells.push_back(cell);
        return true;
    }
    // Keeps the order of the others; false when the cell was not in.
    bool Remove(engine::Vector2Int cell) {
        const auto found = std::find(_cells.begin(), _cells.end(), cell);
        if (found == _cells.end()) return false;
        _cells.erase(found);
        return true;
    }
    bool Contains(engine::Vector2Int cell) const {
        return std::find(_cells.begin(), _cells.end(), cell) != _cells.end();
    }
    void Clear() { _cells.clear(); }
    void Reserve(std::size_t count) { _cells.reserve(count); }

    bool empty() const { return _cells.empty(); }
    std::size_t size() const { return _cells.size(); }
    engine::Vector2Int operator[](std::size_t i) const { return _cells[i]; }
    const_iterator begin() const { return _cells.begin(); }
    const_iterator end() const { return _cells.end(); }

    friend bool operator==(const M3_CellSet&, const M3_CellSet&) = default;

private:
    std::vector<engine::Vector2Int> _cells;
};

}  // namespace Match3
