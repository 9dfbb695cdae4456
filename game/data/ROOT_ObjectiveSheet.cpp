#include "game/data/ROOT_ObjectiveSheet.h"

#include <utility>

#include "game/data/LevelSheetHelpers.h"

namespace Root {

ROOT_ObjectiveSheet::ROOT_ObjectiveSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

ROOT_ObjectiveSheet::ROOT_ObjectiveSheet(std::string_view text, std::string sheetName)
    : ROOT_ObjectiveSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_ObjectiveSheet::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#name", &_nameIx},
                         {"#display_name", &_displayNameIx},
                         {"#description_without_param", &_descriptionWithoutParamIx},
                         {"#description_with_param", &_descriptionWithParamIx}});
}

void ROOT_ObjectiveSheet::InternalAddRow(SheetRow row) {
    ROOT_ObjectiveSheetData data;
    data.name = LevelSheetHelpers::ReducedCell(row, _nameIx);
    data.displayName = LevelSheetHelpers::ReducedCell(row, _displayNameIx);
    data.descriptionWithoutParam = LevelSheetHelpers::ReducedCell(row, _descriptionWithoutParamIx);
    data.descriptionWithParam = LevelSheetHelpers::ReducedCell(row, _descriptionWithParamIx);
    std::string key = data.name;
    Rows().insert_or_assign(std::move(key), std::move(data));
}

const ROOT_ObjectiveSheetData* ROOT_ObjectiveSheet::GetObjectiveByName(const std::string& name) const {
    const auto found = Rows().find(name);
    return found == Rows().end() ? nullptr : &found->second;
}

}  // namespace Root
