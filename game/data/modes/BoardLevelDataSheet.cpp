/*
 * Fills a board from a sheet, cell by cell. The header step records the column indexes and lets
 * the derived class make the board; rows then pass through InternalAddRow and ReadRow to
 * FillUpLevelData, which a mode can override. The board's size comes from the level settings, not
 * from the sheet, so surplus rows and columns are ignored.
 */
#include "game/data/modes/BoardLevelDataSheet.h"

#include <exception>
#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/BoardCONSTANTS.h"
#include "game/data/sheets/SheetReader.h"

namespace Root {

BoardLevelDataSheet::BoardLevelDataSheet(std::string sheetName) : ROOT_Sheet(std::move(sheetName)) {}

void BoardLevelDataSheet::SetColumnNames(SheetRow header) {
    _columnsIx.clear();
    for (int ix = 0; ix < static_cast<int>(header.size()); ++ix) _columnsIx.push_back(ix);
    SetLevelDataObject();
}

void BoardLevelDataSheet::InternalAddRow(SheetRow row) {
    // Row number 2 is board row 0. With a height of 8, row number 9 is the last one read and row
    // number 10 is skipped.
    const int rowIndex = RowNumber() - 2;
    if (!BoardLevelData || rowIndex >= BoardLevelData->height) return;
    try {
        ReadRow(row, rowIndex);
    } catch (const std::exception& failure) {
        // Cells stored before the failure stay on the board; the rest of the row is not filled.
        const std::string rowNumber = std::to_string(RowNumber());
        SheetReader::TryToLog("_rowNumber: " + rowNumber);
        ROOT_DebugManager::ErrorPrompt("Couldn't read LevelSheet row (" + rowNumber + "): " + failure.what());
    }
}

// A board wider than the sheet reads the missing cells as empty.
void BoardLevelDataSheet::ReadRow(SheetRow row, int rowIndex) {
    for (int column = 0; column < BoardLevelData->width; ++column)
        FillUpLevelData(SheetReader::ValueOrNull(row, column), column, rowIndex);
}

void BoardLevelDataSheet::FillUpLevelData(std::string_view cell, int column, int rowIndex) {
    BoardLevelData->Set(rowIndex, column, ParseLevelObjectData(cell));
}

void BoardLevelDataSheet::MakeBoardOfSettingsSize(const ROOT_LevelSettings* settings) {
    // The old board goes first, so a failed size leaves no board and InternalAddRow skips the
    // rows.
    BoardLevelData.reset();
    int width = 0;
    int height = 0;
    if (!settings || !BoardCONSTANTS::TryReadBoardSize(*settings, width, height)) {
        LogSheetError("No usable board size in the level settings",
                      std::string(BoardCONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH) + ", " +
                          BoardCONSTANTS::LEVEL_SETTINGS_BOARD_HEIGHT);
        return;
    }
    BoardLevelData = std::make_unique<BoardLevelSheetData>(width, height);
}

std::unique_ptr<BoardLevelSheetObjectData> BoardLevelDataSheet::ParseLevelObjectData(std::string_view data) {
    // "gem(3)" gives "gem". Without a "(" find returns npos and substr keeps the whole text; an
    // empty cell gives an object with empty text, not null.
    return std::make_unique<BoardLevelSheetObjectData>(std::string(data.substr(0, data.find('('))));
}

}  // namespace Root
