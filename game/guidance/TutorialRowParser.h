#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/util/FUNCTIONS.h"
#include "game/guidance/TutorialData.h"

namespace Root {

class TutorialCondition;
struct TutorialsSheetData;

// Reads the cells of one tutorials sheet row into a tutorial's data. What a cell holds that cannot be used
// is reported under the sheet's name, the row and the column, and left out; reading never fails.
class TutorialRowParser {
public:
    static constexpr const char* TRIGGER_EVENT_PARAM = "triggerEvent";  // the trigger name's key

    // rowNumber: the sheet file's row, the header being row 1.
    TutorialRowParser(std::string sheetName, int rowNumber);

    // Every part of the row but its trigger object, which the row's factory makes from TriggerEventName.
    TutorialData ParseRow(const TutorialsSheetData& row) const;

    // "#tutorialId": the kind id before the first "(", and the actions between it and the next ")".
    static std::string GetTutorialKindID(const std::string& tutorialId);
    std::vector<std::string> GetTutorialActions(const std::string& tutorialId) const;

    // "#triggerEvent": the name before the first "(", and the key=value pairs with the name under
    // TRIGGER_EVENT_PARAM.
    static std::string GetTriggerEventName(const std::string& triggerEvent);
    FUNCTIONS::TimelineParams GetTriggerEventParams(const std::string& triggerEvent) const;

    // "#objectToSelect": one spotlight target per entry.
    std::vector<TutorialObjectToSpotlight> PrepareTutorialSpotlightsData(const std::vector<std::string>& entries) const;
    TutorialObjectToSpotlight CreateTutorialObjectSpotlight(const std::string& entry) const;
    // The object's name before the first "(", with "(Clone)" when the entry holds "Clone" anywhere.
    static std::string ExtractObjectToSelect(const std::string& entry);

    // "#conditions": one condition per entry whose keyword is known, in cell order.
    std::vector<std::shared_ptr<TutorialCondition>> GetTutorialConditions(
        const std::vector<std::string>& entries) const;
    // A condition's argument; empty, with an error, when the entry has no parentheses.
    std::string ExtractValueFromMainString(const std::string& entry) const;

    // "#bubbleSpeakerId": Speaker(translation_key) entries.
    std::vector<TutorialBubble> GetTutorialBubbles(const std::vector<std::string>& entries) const;
    static std::string GetBubbleIDFromBubbleInfo(const std::string& entry);
    // The translation key; empty, with an error, when the entry has no parentheses.
    std::string GetMessageLangKeyFromBubbleInfo(const std::string& entry) const;

    // The text between the first "(" and the next ")"; none when either is missing.
    static std::optional<std::string> ExtractStringFromValue(std::string_view text);

    // "<sheet> : Row <n>, column <column>: <message>", then the cell in quotes when given: logged, never
    // prompted, since the game goes on without what the cell asked for.
    void ReportWarning(std::string_view column, const std::string& message, const std::string& cell = "") const;
    void ReportError(std::string_view column, const std::string& message, const std::string& cell = "") const;

private:
    std::string Where(std::string_view column) const;
    // moveX, moveY or radius of a target entry, read only when the entry names the word; 0 otherwise.
    float SpotlightValue(const std::string& entry, const FUNCTIONS::TimelineParams& params,
                         const std::string& key) const;
    void CheckRepeatedKeys(const std::string& triggerEvent) const;
    void CheckDelay(const FUNCTIONS::TimelineParams& params, const std::string& triggerEvent) const;

    std::string _sheetName;
    int _rowNumber;
};

}  // namespace Root
