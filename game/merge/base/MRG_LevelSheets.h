#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/modes/BoardLevelDataSheet.h"
#include "game/data/sheets/ROOT_DictionaryBasedSheet.h"
#include "game/merge/base/MRG_SheetData.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Merge {

class MRG_PiecesSheet;

// The names a merge level's own sheets report under.
struct MRG_LevelSheetNames {
    MRG_LevelSheetNames() = delete;

    // "Merge Level Gameplay " + level id.
    static std::string Layout(const std::string& levelId);
    // "LevelSettings" + level id.
    static std::string Settings(const std::string& levelId);
    // "LevelSoftFails" + level id.
    static std::string SoftFails(const std::string& levelId);
};

// A merge level's board layout: one row per board row, one cell per piece, "name", "name(lock)" or
// "name(Rock)". The size comes from the level's settings, read before the layout; without a usable
// size the sheet is invalid and has no grid, so the level must not be played. Build it with
// ROOT_Sheet::FromText.
class MRG_LevelDataSheet : public Root::BoardLevelDataSheet {
public:
    static constexpr const char* ROCK_PARAMETER = "Rock";

    // The settings must outlive the reading; none gives an invalid sheet.
    MRG_LevelDataSheet(const Root::ROOT_LevelSettings* levelSettings, std::string sheetName);

    // One layout cell, as written (no white space reduced): the name up to the first "(", untrimmed;
    // the last "(" part without its trailing ")" is "Rock" (case-sensitive) or the lock level, 0 when
    // it is no integer.
    static MergeLevelDataSheetObjectData ParseLevelObjectData(std::string_view cell);

    // The cell's record; null outside the grid or without one.
    const MergeLevelDataSheetObjectData* At(int row, int column) const;
    // The grid exists and nothing was wrong with the sheet's structure.
    bool HasValidBoard() const { return BoardLevelData && IsSheetValid(); }
    // A sheet error for each cell that names no row of the pieces, with its row and column: the board
    // leaves such a cell empty.
    void ReportUnknownPieces(const MRG_PiecesSheet& pieces) const;

protected:
    void FillUpLevelData(std::string_view cell, int column, int rowIndex) override;
    void SetLevelDataObject() override;

private:
    struct ParsedCell {
        MergeLevelDataSheetObjectData data;
        std::optional<std::string> badLockLevel;  // the lock text when it is neither a number nor Rock
    };
    static ParsedCell ParseCell(std::string_view cell);

    const Root::ROOT_LevelSettings* _levelSettings;
};

// A merge level's soft-fail offers: the "#item" keys whose value in the level's column is not blank.
class MRG_LevelSoftFailsSheet final : public Root::ROOT_DictionaryBasedSheet<std::string, std::string> {
public:
    MRG_LevelSoftFailsSheet(std::string_view text, const std::string& levelId, std::string sheetName);

    bool HasAnyRow() const { return !Rows().empty(); }

protected:
    // Without "#item" or the level's column no row is used, after a prompt; the sheet stays valid.
    void OnColumnsFound(Root::SheetRow header) override;
    // A repeated item is thrown, which ends the reading.
    void InternalAddRow(Root::SheetRow row) override;

private:
    std::string _levelColumn;  // "#" + level id
};

}  // namespace Merge
