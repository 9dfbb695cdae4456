#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/modes/BoardLevelSheetData.h"
#include "game/data/sheets/ROOT_Sheet.h"

namespace Root {

class ROOT_LevelSettings;

// A level's board layout sheet: one row per board row, one column per board column. A board mode
// derives from it to make the board of the level's size and its own cell data; build it with
// ROOT_Sheet::FromText so that the derived sheet's overrides take part in the reading.
class BoardLevelDataSheet : public ROOT_Sheet {
public:
    explicit BoardLevelDataSheet(std::string sheetName);

    void SetColumnNames(SheetRow header) override;

    // The base cell data: the cell's text up to its first "(".
    static std::unique_ptr<BoardLevelSheetObjectData> ParseLevelObjectData(std::string_view data);

    // Made by SetLevelDataObject; rows are read only into a board that exists.
    std::unique_ptr<BoardLevelSheetData> BoardLevelData;

protected:
    void InternalAddRow(SheetRow row) override;
    // Stores the cell's data; a failure is thrown and ends the row.
    virtual void FillUpLevelData(std::string_view cell, int column, int rowIndex);
    // Makes BoardLevelData once the header is known; the base has no board size, so makes none.
    virtual void SetLevelDataObject() {}
    // Makes BoardLevelData of the size the level settings give. A board of no cells could never end: without
    // a usable size the sheet is marked invalid instead, so that the level is left with an error.
    void MakeBoardOfSettingsSize(const ROOT_LevelSettings* settings);

    // The index of every header column, in order.
    std::vector<int> _columnsIx;

private:
    void ReadRow(SheetRow row, int rowIndex);
};

}  // namespace Root
