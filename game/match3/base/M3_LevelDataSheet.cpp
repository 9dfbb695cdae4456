/*
 * Reads a level's settings and board layout and answers questions about the resulting grid.
 * M3_LevelSheets::Read makes the settings first, because the layout takes its board size from them
 * and keeps a plain pointer to them. SetLevelDataObject then makes the grid, FillUpLevelData puts
 * one parsed cell into it at a time, and the getters read it back by x and y. Without a grid the
 * getters fall back to 0, null or empty text.
 */
#include "game/match3/base/M3_LevelDataSheet.h"

#include <utility>

#include "engine/base/text.h"
#include "game/data/levels/ROOT_LevelSettings.h"

namespace Match3 {

M3_LevelDataSheet::M3_LevelDataSheet(const Root::ROOT_LevelSettings* levelSettings, std::string sheetName)
    : BoardLevelDataSheet(std::move(sheetName)), _levelSettings(levelSettings) {}

std::unique_ptr<M3_LevelDataSheet> M3_LevelDataSheet::Read(std::string_view text,
                                                           const Root::ROOT_LevelSettings* levelSettings,
                                                           std::string sheetName) {
    return Root::ROOT_Sheet::FromText<M3_LevelDataSheet>(text, false, levelSettings, std::move(sheetName));
}

std::string M3_LevelDataSheet::SheetNameFor(const std::string& levelId) { return "M3 Level Gameplay " + levelId; }

// Trimmed, so that a stray blank in a cell still asks for a new piece or names its kind.
M3_LevelSheetObjectData M3_LevelDataSheet::ParseLevelObjectData(std::string_view data) {
    // Without a "(" find returns npos and substr keeps the whole cell. "Fire (2)" is cut to "Fire
    // " and trimmed to "Fire".
    return M3_LevelSheetObjectData(engine::trim(data.substr(0, data.find('('))));
}

int M3_LevelDataSheet::Width() const { return BoardLevelData ? BoardLevelData->width : 0; }

int M3_LevelDataSheet::Height() const { return BoardLevelData ? BoardLevelData->height : 0; }

const M3_LevelSheetObjectData* M3_LevelDataSheet::At(int x, int y) const {
    if (!BoardLevelData) return nullptr;
    // The grid is addressed by row and then column, so x and y swap places here. The unchecked
    // cast relies on FillUpLevelData storing this cell type.
    return static_cast<const M3_LevelSheetObjectData*>(BoardLevelData->At(y, x));
}

const std::string& M3_LevelDataSheet::CellText(int x, int y) const {
    // Static, so the returned reference stays valid after the call when there is no cell.
    static const std::string none;
    const M3_LevelSheetObjectData* cell = At(x, y);
    return cell ? cell->name : none;
}

std::optional<std::string> M3_LevelDataSheet::Setting(const std::string& key) const {
    if (!_levelSettings) return std::nullopt;
    const auto found = _levelSettings->Rows().find(key);
    if (found == _levelSettings->Rows().end()) return std::nullopt;
    return found->second;
}

void M3_LevelDataSheet::FillUpLevelData(std::string_view cell, int column, int rowIndex) {
    // BoardLevelData is used without a check here, so the grid must exist before the first cell is
    // filled in.
    BoardLevelData->Set(rowIndex, column, std::make_unique<M3_LevelSheetObjectData>(ParseLevelObjectData(cell)));
}

void M3_LevelDataSheet::SetLevelDataObject() { MakeBoardOfSettingsSize(_levelSettings); }

M3_LevelSheets M3_LevelSheets::Read(std::string_view settingsText, std::string_view layoutText,
                                    const std::string& levelId, const std::string& levelNumber,
                                    const std::string& settingsWorksheet) {
    M3_LevelSheets sheets;
    // Held by unique_ptr, the settings keep their address when the pair is returned or moved, so
    // the layout's pointer to them stays valid.
    sheets.BoardLevelSettings =
        std::make_unique<Root::ROOT_LevelSettings>(settingsText, levelNumber, settingsWorksheet + levelId);
    sheets.LevelDataSheet =
        M3_LevelDataSheet::Read(layoutText, sheets.BoardLevelSettings.get(), M3_LevelDataSheet::SheetNameFor(levelId));
    return sheets;
}

}  // namespace Match3
