/*
 * Keeps the board as one flat list, row after row, that the constructor brings to exactly width
 * times height cells. At and Set check row and column only against the sizes, so they rely on that
 * length.
 */
#include "game/data/modes/BoardLevelSheetData.h"

#include <cstddef>
#include <utility>

namespace Root {

BoardLevelSheetData::BoardLevelSheetData(int boardWidth, int boardHeight)
    : BoardLevelSheetData(boardWidth, boardHeight, {}) {}

BoardLevelSheetData::BoardLevelSheetData(int boardWidth, int boardHeight, std::vector<Cell> cells)
    : width(boardWidth), height(boardHeight), elements(std::move(cells)) {
    // A zero or negative side gives no cells, so a negative product never reaches the cast to
    // size_t.
    const int count = width > 0 && height > 0 ? width * height : 0;
    elements.resize(static_cast<size_t>(count));
}

bool BoardLevelSheetData::Contains(int row, int column) const {
    return row >= 0 && row < height && column >= 0 && column < width;
}

const BoardLevelSheetObjectData* BoardLevelSheetData::At(int row, int column) const {
    if (!Contains(row, column)) return nullptr;
    // On a board 5 wide, row 2 and column 3 give element 13.
    return elements[static_cast<size_t>(row * width + column)].get();
}

void BoardLevelSheetData::Set(int row, int column, Cell data) {
    if (!Contains(row, column)) return;
    elements[static_cast<size_t>(row * width + column)] = std::move(data);
}

}  // namespace Root
