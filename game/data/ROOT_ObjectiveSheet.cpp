/*
 * Reads objectives from a sheet into a map keyed by name and hands them out by lookup. The column
 * table drives both the declaration in the constructor and the reading of each row.
 */
#include "game/data/ROOT_ObjectiveSheet.h"

#include <utility>

namespace Root {

namespace {

using Row = ROOT_ObjectiveSheetData;

const SheetColumns<Row> Columns{
    {"#name", &Row::name, parse::Text},
    {"#display_name", &Row::displayName, parse::Text},
    {"#description_without_param", &Row::descriptionWithoutParam, parse::Text},
    {"#description_with_param", &Row::descriptionWithParam, parse::Text},
};

}  // namespace

ROOT_ObjectiveSheet::ROOT_ObjectiveSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(Columns);
}

ROOT_ObjectiveSheet::ROOT_ObjectiveSheet(std::string_view text, std::string sheetName)
    : ROOT_ObjectiveSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_ObjectiveSheet::InternalAddRow(SheetRow row) {
    Row data = ReadColumns(Columns, row);
    std::string key = data.name;
    // A repeated name replaces the earlier record.
    Rows().insert_or_assign(std::move(key), std::move(data));
}

const ROOT_ObjectiveSheetData* ROOT_ObjectiveSheet::GetObjectiveByName(const std::string& name) const {
    const auto found = Rows().find(name);
    // The pointer leads into the sheet's own map, so it must not outlive the sheet; an unknown
    // name gives null.
    return found == Rows().end() ? nullptr : &found->second;
}

}  // namespace Root
