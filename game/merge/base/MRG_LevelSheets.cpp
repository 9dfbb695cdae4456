/*
 * Reads the two sheets a merge level has of its own. The layout sheet makes a grid of the
 * settings' size, parses each cell into a piece name, lock level and rock flag, and can afterwards
 * be checked against the pieces sheet. The soft-fail sheet maps items to the values in the level's
 * own column. Bad cells are reported and still read with defaults, whereas a repeated soft-fail
 * item throws.
 */
#include "game/merge/base/MRG_LevelSheets.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/data/sheets/SheetReader.h"
#include "game/merge/base/MRG_ConfigSheets.h"

namespace Merge {

// Only this name has a blank before the id: level "12" gives "Merge Level Gameplay 12", but
// "LevelSettings12" and "LevelSoftFails12".
std::string MRG_LevelSheetNames::Layout(const std::string& levelId) { return "Merge Level Gameplay " + levelId; }
std::string MRG_LevelSheetNames::Settings(const std::string& levelId) { return "LevelSettings" + levelId; }
std::string MRG_LevelSheetNames::SoftFails(const std::string& levelId) { return "LevelSoftFails" + levelId; }

// Layout

namespace {

// "Row 3, column 2: " for the sheet row and the board column counted from 0.
std::string CellPlace(int row, int column) {
    return "Row " + std::to_string(row) + ", column " + std::to_string(column + 1) + ": ";
}

}  // namespace

MRG_LevelDataSheet::MRG_LevelDataSheet(const Root::ROOT_LevelSettings* levelSettings, std::string sheetName)
    : BoardLevelDataSheet(std::move(sheetName)), _levelSettings(levelSettings) {}

MergeLevelDataSheetObjectData MRG_LevelDataSheet::ParseLevelObjectData(std::string_view cell) {
    return ParseCell(cell).data;
}

MRG_LevelDataSheet::ParsedCell MRG_LevelDataSheet::ParseCell(std::string_view cell) {
    const size_t nameEnd = cell.find('(');
    std::string name(cell.substr(0, nameEnd));
    // No bracket means a plain piece: the whole cell is the name, lock level 0, no rock.
    if (nameEnd == std::string_view::npos) return {{std::move(name), 0, false}, {}};
    // The name ends at the first bracket but the parameter starts after the last one, and all
    // closing brackets at its end go: "flower(a)(3))" gives the name "flower" and lock level 3. A
    // missing closing bracket does no harm, so "flower(3" reads the same.
    std::string_view last = cell.substr(cell.rfind('(') + 1);
    while (!last.empty() && last.back() == ')') last.remove_suffix(1);
    if (last == ROCK_PARAMETER) return {{std::move(name), 0, true}, {}};
    if (const std::optional<int> lockLevel = engine::parseInt(last)) return {{std::move(name), *lockLevel, false}, {}};
    // The piece is kept with lock level 0, and the odd text is handed back so that FillUpLevelData
    // can report it; ParseLevelObjectData drops it.
    return {{std::move(name), 0, false}, std::string(last)};
}

const MergeLevelDataSheetObjectData* MRG_LevelDataSheet::At(int row, int column) const {
    if (!BoardLevelData) return nullptr;
    return dynamic_cast<const MergeLevelDataSheetObjectData*>(BoardLevelData->At(row, column));
}

void MRG_LevelDataSheet::FillUpLevelData(std::string_view cell, int column, int rowIndex) {
    // If parsing throws, this default value is still stored below, so the cell gets a record
    // either way.
    ParsedCell parsed;
    try {
        parsed = ParseCell(cell);
    } catch (const std::exception& failure) {
        Root::ROOT_DebugManager::ErrorPrompt("Couldn't parse level object data: " + std::string(cell) + ": " +
                                             failure.what());
    }
    // "flower(rock)" is most likely a misspelt rock: say so rather than place a plain piece silently.
    if (parsed.badLockLevel) {
        Root::ROOT_DebugManager::SheetError(
            sheetName(), CellPlace(RowNumber(), column) + "lock level is neither a number nor " + ROCK_PARAMETER +
                             ", read as 0",
            std::string(cell));
    }
    BoardLevelData->Set(rowIndex, column, std::make_unique<MergeLevelDataSheetObjectData>(std::move(parsed.data)));
}

// The grid has to exist before cells are filled in, since FillUpLevelData writes to BoardLevelData
// without checking it.
void MRG_LevelDataSheet::SetLevelDataObject() { MakeBoardOfSettingsSize(_levelSettings); }

void MRG_LevelDataSheet::ReportUnknownPieces(const MRG_PiecesSheet& pieces) const {
    if (!BoardLevelData) return;
    for (int y = 0; y < BoardLevelData->height; ++y) {
        for (int x = 0; x < BoardLevelData->width; ++x) {
            const MergeLevelDataSheetObjectData* cell = At(y, x);
            // Blank cells are intended gaps and are not reported. Trimming serves this test alone;
            // the lookup gets the name as written.
            if (!cell || engine::trimBlanks(cell->name).empty() || pieces.GetMergePiecesSheetDataById(cell->name)) {
                continue;
            }
            // The header is the sheet's first row, so board row 0 is its second.
            Root::ROOT_DebugManager::SheetError(
                sheetName(), CellPlace(y + 2, x) + "no Pieces row of that id, the cell stays empty", cell->name);
        }
    }
}

// Soft fails

namespace {

struct SoftFailRow {
    std::string item;
    std::string value;
};

// The value is trimmed, so a cell of blanks counts as empty and its row is left out, while the
// item keeps its blanks. The second column's name depends on the level and is supplied by
// DeclareColumns, "#12" for level "12".
const Root::SheetColumns<SoftFailRow> SoftFailColumns{
    {"#item", &SoftFailRow::item, Root::parse::AsWritten, Root::Optional},
    {Root::LevelColumn, &SoftFailRow::value, Root::parse::Trimmed, Root::Optional},
};

}  // namespace

MRG_LevelSoftFailsSheet::MRG_LevelSoftFailsSheet(std::string_view text, const std::string& levelId,
                                                 std::string sheetName)
    : ROOT_DictionaryBasedSheet(std::move(sheetName)), _levelColumn("#" + levelId) {
    // The columns must be declared before Fill reads the text. Filling waits for the constructor
    // body, when _levelColumn is set and virtual calls reach this class's overrides.
    DeclareColumns(SoftFailColumns, _levelColumn);
    Fill(text);
}

void MRG_LevelSoftFailsSheet::OnColumnsFound(Root::SheetRow /*header*/) {
    if (!HasColumn("#item")) Root::ROOT_DebugManager::ErrorPrompt(sheetName() + " : Missing column \"#item\"");
    if (!HasColumn(_levelColumn)) {
        Root::ROOT_DebugManager::WarningPrompt("Could not read LevelSettings data for level: " + _levelColumn);
    }
}

void MRG_LevelSoftFailsSheet::InternalAddRow(Root::SheetRow row) {
    if (!HasColumns(SoftFailColumns)) return;
    SoftFailRow cells = ReadColumns(SoftFailColumns, row);
    // Tested before the duplicate check, so an item may be repeated with a blank value; only a
    // second filled value throws.
    if (cells.value.empty()) return;
    if (Rows().contains(cells.item)) throw std::runtime_error("the item " + cells.item + " is listed twice.");
    Rows().emplace(std::move(cells.item), std::move(cells.value));
}

}  // namespace Merge
