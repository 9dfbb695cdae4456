#pragma once

#include <memory>
#include <vector>

#include "game/data/modes/BoardLevelSheetObjectData.h"

namespace Root {

// A level's board layout: height rows of width cells, each cell's object data owned (or none while
// the sheet has not filled it).
class BoardLevelSheetData {
public:
    using Cell = std::unique_ptr<BoardLevelSheetObjectData>;

    BoardLevelSheetData() = default;
    // An empty grid of width by height cells.
    BoardLevelSheetData(int boardWidth, int boardHeight);
    // elements row by row; a list of another length is cut or padded with empty cells.
    BoardLevelSheetData(int boardWidth, int boardHeight, std::vector<Cell> cells);
    virtual ~BoardLevelSheetData() = default;
    BoardLevelSheetData(BoardLevelSheetData&&) = default;
    BoardLevelSheetData& operator=(BoardLevelSheetData&&) = default;

    // The cell's data; null for an empty cell or a place outside the board.
    const BoardLevelSheetObjectData* At(int row, int column) const;
    // Replaces the cell's data; ignored outside the board.
    void Set(int row, int column, Cell data);

    int width = 0;
    int height = 0;
    std::vector<Cell> elements;  // [row * width + column]

private:
    bool Contains(int row, int column) const;
};

}  // namespace Root
