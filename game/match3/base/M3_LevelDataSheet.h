#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/modes/BoardLevelDataSheet.h"
#include "game/data/modes/BoardLevelSheetObjectData.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Match3 {

// One cell of a level's board layout: the piece kind it names; empty asks the board for a new piece.
class M3_LevelSheetObjectData : public Root::BoardLevelSheetObjectData {
public:
    using BoardLevelSheetObjectData::BoardLevelSheetObjectData;
};

// A match-3 level's board layout: after the header, one sheet row per board row (the first data row is
// y = 0), one cell per column; rows past the board's height and cells past its width are ignored. The
// size comes from the level's settings ("boardWidth", "boardHeight"), read before the layout; without a
// usable size the sheet is invalid and has no grid, so the level must not be played.
class M3_LevelDataSheet : public Root::BoardLevelDataSheet {
public:
    // The settings must outlive the sheet; none gives an invalid sheet.
    M3_LevelDataSheet(const Root::ROOT_LevelSettings* levelSettings, std::string sheetName);

    // A layout read from a sheet file's text.
    static std::unique_ptr<M3_LevelDataSheet> Read(std::string_view text, const Root::ROOT_LevelSettings* levelSettings,
                                                   std::string sheetName);
    // "M3 Level Gameplay " + level id: the name the layout reports under.
    static std::string SheetNameFor(const std::string& levelId);

    // The cell's text up to its first "(", without white space around it.
    static M3_LevelSheetObjectData ParseLevelObjectData(std::string_view data);

    // The grid exists and nothing was wrong with the sheet's structure.
    bool HasValidBoard() const { return BoardLevelData && IsSheetValid(); }
    // W and H of the grid; 0 without one.
    int Width() const;
    int Height() const;
    // The kind name of cell (x, y), x the column and y the row; empty for an empty cell, outside the grid
    // or without one.
    const std::string& CellText(int x, int y) const;
    // The cell's record; null outside the grid or without one.
    const M3_LevelSheetObjectData* At(int x, int y) const;

    // The level's settings the size was read from; none when the sheet was made without.
    const Root::ROOT_LevelSettings* LevelSettings() const { return _levelSettings; }
    // The level's setting under key (trimmed, never empty); none when the settings lack it.
    std::optional<std::string> Setting(const std::string& key) const;

protected:
    void FillUpLevelData(std::string_view cell, int column, int rowIndex) override;
    void SetLevelDataObject() override;

private:
    const Root::ROOT_LevelSettings* _levelSettings;
};

// A level's settings and its board layout read together, settings first, as a level loads them; the
// layout keeps a pointer to the settings, so the two live and move together.
struct M3_LevelSheets {
    std::unique_ptr<Root::ROOT_LevelSettings> BoardLevelSettings;
    std::unique_ptr<M3_LevelDataSheet> LevelDataSheet;

    // levelNumber names the settings' column ("#" + level number, with its flags); the sheets report
    // under settingsWorksheet + level id and SheetNameFor(level id).
    static M3_LevelSheets Read(std::string_view settingsText, std::string_view layoutText, const std::string& levelId,
                               const std::string& levelNumber, const std::string& settingsWorksheet = "LevelSettings");
};

}  // namespace Match3
