/*
 * Reads objective texts into a map keyed by name and looks them up there. The constructors declare
 * the columns before the text is filled in. Lookups are exact, with no trimming or case folding.
 */
#include "game/data/levels/ROOT_ObjectiveSheet.h"

#include <utility>

namespace Root {

namespace {

using ObjectiveRow = ROOT_ObjectiveSheetData;

const SheetColumns<ObjectiveRow> ObjectiveColumns{
    {"#name", &ObjectiveRow::name, parse::Text},
    {"#display_name", &ObjectiveRow::displayName, parse::Text},
    {"#description_without_param", &ObjectiveRow::descriptionWithoutParam, parse::Text},
    {"#description_with_param", &ObjectiveRow::descriptionWithParam, parse::Text},
};

}  // namespace

ROOT_ObjectiveSheet::ROOT_ObjectiveSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(ObjectiveColumns);
}

ROOT_ObjectiveSheet::ROOT_ObjectiveSheet(std::string_view text, std::string sheetName)
    : ROOT_ObjectiveSheet(std::move(sheetName)) {
    Fill(text);
}

void ROOT_ObjectiveSheet::InternalAddRow(SheetRow row) {
    ObjectiveRow data = ReadColumns(ObjectiveColumns, row);
    // The key is a separate copy because data itself is moved into the map in the same call.
    std::string key = data.name;
    Rows().insert_or_assign(std::move(key), std::move(data));
}

// The pointer refers to the sheet's own record, so it must not outlive the sheet.
const ROOT_ObjectiveSheetData* ROOT_ObjectiveSheet::GetObjectiveByName(const std::string& name) const {
    const auto found = Rows().find(name);
    return found == Rows().end() ? nullptr : &found->second;
}

}  // namespace Root
