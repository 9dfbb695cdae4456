#include "game/data/TutorialsSheet.h"

#include <utility>

#include "game/data/LevelSheetHelpers.h"
#include "game/data/SheetReader.h"

namespace Root {

TutorialsSheet::TutorialsSheet(std::string sheetName) : ROOT_DictionaryBasedSheet(std::move(sheetName)) {}

TutorialsSheet::TutorialsSheet(std::string_view text, std::string sheetName) : TutorialsSheet(std::move(sheetName)) {
    Fill(text);
}

void TutorialsSheet::SetColumnNames(SheetRow header) {
    FindColumns(header, {{"#uniqueId", &_uniqueIdIx},
                         {"#parameter", &_parameterIx},
                         {"#tutorialId", &_tutorialIdIx},
                         {"#triggerEvent", &_triggerEventIx},
                         {"#objectToSelect", &_objectToSelectIx},
                         {"#bubbleSpeakerId", &_bubbleSpeakerIdIx},
                         {"#conditions", &_conditionsIx}});
}

void TutorialsSheet::InternalAddRow(SheetRow row) {
    TutorialsSheetData data;
    data.uniqueId = LevelSheetHelpers::ReducedCell(row, _uniqueIdIx);
    data.parameter = LevelSheetHelpers::ReducedCell(row, _parameterIx);
    data.tutorialId = LevelSheetHelpers::ReducedCell(row, _tutorialIdIx);
    data.triggerEvent = LevelSheetHelpers::ReducedCell(row, _triggerEventIx);
    data.objectsToSelect = SheetReader::BuildArrayOfStrings(row, _objectToSelectIx);
    data.bubbleSpeakers = SheetReader::BuildArrayOfStrings(row, _bubbleSpeakerIdIx);
    data.conditions = SheetReader::BuildArrayOfStrings(row, _conditionsIx);
    Rows()[data.uniqueId] = std::move(data);
}

}  // namespace Root
