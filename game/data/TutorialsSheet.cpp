/*
 * Reads tutorial entries into a map keyed by unique id. The column table says which header fills
 * which field, with parse::Words for the list fields; the constructor declares it, and each row is
 * then read through it.
 */
#include "game/data/TutorialsSheet.h"

#include <utility>

namespace Root {

namespace {

using Row = TutorialsSheetData;

const SheetColumns<Row> Columns{
    {"#uniqueId", &Row::uniqueId, parse::Text},
    {"#parameter", &Row::parameter, parse::Text},
    {"#tutorialId", &Row::tutorialId, parse::Text},
    {"#triggerEvent", &Row::triggerEvent, parse::Text},
    {"#objectToSelect", &Row::objectsToSelect, parse::Words},
    {"#bubbleSpeakerId", &Row::bubbleSpeakers, parse::Words},
    {"#conditions", &Row::conditions, parse::Words},
};

}  // namespace

TutorialsSheet::TutorialsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {
    DeclareColumns(Columns);
}

TutorialsSheet::TutorialsSheet(std::string_view text, std::string sheetName) : TutorialsSheet(std::move(sheetName)) {
    Fill(text);
}

void TutorialsSheet::InternalAddRow(SheetRow row) {
    Row data = ReadColumns(Columns, row);
    // The record is moved only by the assignment itself, after the lookup has used uniqueId; a
    // repeated id overwrites the earlier entry.
    Rows()[data.uniqueId] = std::move(data);
}

}  // namespace Root
