// Tutorials sheets: the text read as a tutorials sheet whose rows are parsed and their conditions checked,
// and each line read as a trigger cell, a kind cell and a list of target, bubble and condition entries.
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "fuzz_input.h"
#include "game/data/sheets/TutorialsSheet.h"
#include "game/guidance/TutorialCondition.h"
#include "game/guidance/TutorialRowParser.h"

namespace {

void CheckAll(const Root::TutorialData& data) {
    for (const auto& condition : data.Conditions) (void)condition->Check();
}

void ReadSheet(std::string_view text) {
    const Root::TutorialsSheet sheet(text, "Main/Tutorials");
    for (const Root::TutorialsSheetData* row : sheet.RowsInSheetOrder()) {
        const Root::TutorialRowParser parser(sheet.sheetName(), row->rowNumber);
        (void)Root::TutorialRowParser::GetTriggerEventName(row->triggerEvent);
        (void)Root::TutorialRowParser::GetTutorialKindID(row->tutorialId);
        CheckAll(parser.ParseRow(*row));
    }
}

void ReadLine(const std::string& line) {
    const Root::TutorialRowParser parser("Main/Tutorials", 2);
    (void)Root::TutorialRowParser::GetTriggerEventName(line);
    (void)parser.GetTriggerEventParams(line);
    (void)parser.GetTutorialActions(line);
    const std::vector<std::string> entries = engine::split(line, ' ', engine::SplitOptions::RemoveEmpty);
    (void)parser.PrepareTutorialSpotlightsData(entries);
    (void)parser.GetTutorialBubbles(entries);
    for (const auto& condition : parser.GetTutorialConditions(entries)) (void)condition->Check();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    ReadSheet(text);
    for (const std::string& line : engine::split(text, '\n')) ReadLine(line);
    return 0;
}
