#include "game/data/sheets/TutorialsSheet.h"

#include <utility>

namespace Root {

namespace {

using TutorialsRow = TutorialsSheetData;

const SheetColumns<TutorialsRow> TutorialsColumns{
    {"#uniqueId", &TutorialsRow::uniqueId, parse::Text},
    {"#parameter", &TutorialsRow::parameter, parse::Text},
    {"#tutorialId", &TutorialsRow::tutorialId, parse::Text},
    {"#triggerEvent", &TutorialsRow::triggerEvent, parse::Text},
    {"#objectToSelect", &TutorialsRow::objectsToSelect, parse::Words},
    {"#bubbleSpeakerId", &TutorialsRow::bubbleSpeakers, parse::Words},
    {"#conditions", &TutorialsRow::conditions, parse::Words},
};

}  // namespace

TutorialsSheet::TutorialsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(TutorialsColumns);
}

TutorialsSheet::TutorialsSheet(std::string_view text, std::string sheetName) : TutorialsSheet(std::move(sheetName)) {
    Fill(text);
}

void TutorialsSheet::InternalAddRow(SheetRow row) {
    TutorialsRow data = ReadColumns(TutorialsColumns, row);
    Rows()[data.uniqueId] = std::move(data);
}

}  // namespace Root
