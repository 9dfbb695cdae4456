/*
 * Turns the text cells of a tutorials row into a TutorialData. ParseRow hands each cell to its own
 * reader, and the readers share two cuts: the text before the first "(" and the text between it
 * and the next ")". The parser keeps no state from row to row; its sheet name and row number serve
 * the reports. A part that can't be used becomes an empty value, a zero or a left-out entry, and
 * parsing goes on with the rest.
 */
#include "game/guidance/TutorialRowParser.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/sheets/TutorialsSheet.h"
#include "game/guidance/TutorialConditions.h"

namespace Root {

namespace {

// Header names for the reports. TARGETS_COLUMN is also handed to GetTimelineParams as the key for
// a spotlight entry's name.
constexpr std::string_view KIND_COLUMN = "#tutorialId";
constexpr std::string_view TRIGGER_COLUMN = "#triggerEvent";
constexpr std::string_view TARGETS_COLUMN = "#objectToSelect";
constexpr std::string_view BUBBLES_COLUMN = "#bubbleSpeakerId";
constexpr std::string_view CONDITIONS_COLUMN = "#conditions";

// Without a "(" find gives npos and substr returns the whole text: "intro(a,b)" and "intro" both
// give "intro".
std::string BeforeFirstParenthesis(const std::string& text) { return text.substr(0, text.find('(')); }

// The parser's keywords in the order they are tried; the first one the entry holds anywhere wins.
struct ConditionKeyword {
    const char* keyword;
    // A factory rather than a shared instance, because SetArgument writes the entry's own argument
    // into the condition.
    std::function<std::shared_ptr<TutorialCondition>()> make;
};
// Order matters when an entry holds two keywords, even inside its argument: "tutSeen(levComp)"
// becomes a LevelFinishedCondition, since levComp is tried first. The negated words don't contain
// the plain ones ("levNotComp" has no "levComp" in it), so those pairs can't be mistaken for each
// other. Check a new keyword against the others for such overlaps.
const std::vector<ConditionKeyword>& ConditionKeywords() {
    static const std::vector<ConditionKeyword> keywords = {
        {"levComp", [] { return std::make_shared<LevelFinishedCondition>(true); }},
        {"levNotComp", [] { return std::make_shared<LevelFinishedCondition>(false); }},
        {"popupOpen", [] { return std::make_shared<PopupOpenedCondition>(true); }},
        {"popupNotOpen", [] { return std::make_shared<PopupOpenedCondition>(false); }},
        {"tutSeen", [] { return std::make_shared<TutorialSeenCondition>(); }},
        {"curLevel", [] { return std::make_shared<CurrentLevelCondition>(); }},
        {"resOwned", [] { return std::make_shared<ResourceOwnedCondition>(); }},
    };
    return keywords;
}

}  // namespace

TutorialRowParser::TutorialRowParser(std::string sheetName, int rowNumber)
    : _sheetName(std::move(sheetName)), _rowNumber(rowNumber) {}

TutorialData TutorialRowParser::ParseRow(const TutorialsSheetData& row) const {
    TutorialData data;
    data.ID = row.uniqueId;
    // The whole cell, parentheses included; GetTutorialKindID cuts out the kind.
    data.TypeID = row.tutorialId;
    data.Parameter = row.parameter;
    data.Actions = GetTutorialActions(row.tutorialId);
    data.ObjectsToSpotlight = PrepareTutorialSpotlightsData(row.objectsToSelect);
    data.Conditions = GetTutorialConditions(row.conditions);
    data.Bubbles = GetTutorialBubbles(row.bubbleSpeakers);
    data.TriggerEventParams = GetTriggerEventParams(row.triggerEvent);
    return data;
}

// The first ")" after the "(" ends the text, so nesting is not followed: "a(b(c)d)" gives "b(c".
// Empty parentheses give an empty string, which callers can tell from the nullopt of a missing
// parenthesis.
std::optional<std::string> TutorialRowParser::ExtractStringFromValue(std::string_view text) {
    const size_t open = text.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = text.find(')', open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(open + 1, close - open - 1));
}

std::string TutorialRowParser::GetTutorialKindID(const std::string& tutorialId) {
    return BeforeFirstParenthesis(tutorialId);
}

// Pieces are kept as written: an action with a blank is simply one no kind asks for.
std::vector<std::string> TutorialRowParser::GetTutorialActions(const std::string& tutorialId) const {
    const std::optional<std::string> inside = ExtractStringFromValue(tutorialId);
    if (!inside) {
        // The extraction fails for either parenthesis; if a "(" is there, the ")" must be what is
        // missing.
        const char* failure = engine::contains(tutorialId, '(') ? "no \")\" after \"(\"" : "no \"(\"";
        ReportWarning(KIND_COLUMN, "Couldn't extract actions from tutorial ID! Given value - {" + tutorialId +
                                       "}\n" + failure + ", the tutorial has no actions");
        return {};
    }
    // Empty pieces are dropped: "kind(a,,b)" gives a and b, and "kind()" gives no actions without
    // a warning.
    return engine::split(*inside, ',', engine::SplitOptions::RemoveEmpty);
}

std::string TutorialRowParser::GetTriggerEventName(const std::string& triggerEvent) {
    return BeforeFirstParenthesis(triggerEvent);
}

FUNCTIONS::TimelineParams TutorialRowParser::GetTriggerEventParams(const std::string& triggerEvent) const {
    // Repeats are looked for in the raw text, because the params hold one value per key and no
    // longer show them. The delay check needs the parsed params and so comes after.
    CheckRepeatedKeys(triggerEvent);
    FUNCTIONS::TimelineParams params = FUNCTIONS::GetTimelineParams(triggerEvent, TRIGGER_EVENT_PARAM);
    CheckDelay(params, triggerEvent);
    return params;
}

// The reader keeps a repeated key's first value; the sheet's author learns where.
void TutorialRowParser::CheckRepeatedKeys(const std::string& triggerEvent) const {
    const std::optional<std::string> inside = ExtractStringFromValue(triggerEvent);
    if (!inside) return;
    std::set<std::string> keys;
    for (const std::string& pair : engine::split(*inside, ',')) {
        // A piece without "=" counts as a key as a whole. In "open(delay=1, delay=2)" trimming
        // makes both keys "delay", and the second insert fails and is reported.
        const std::string key = engine::trim(pair.substr(0, pair.find('=')));
        if (!key.empty() && !keys.insert(key).second) {
            ReportWarning(TRIGGER_COLUMN, "\"" + key + "\" is given more than once, the first value is kept",
                          triggerEvent);
        }
    }
}

// A delay that is no finite number of seconds would hold the input blocked; it counts as none.
void TutorialRowParser::CheckDelay(const FUNCTIONS::TimelineParams& params, const std::string& triggerEvent) const {
    const auto found = params.find("delay");
    if (found == params.end()) return;
    const std::optional<double> delay = engine::parseFloatInvariant(found->second);
    // This only reports: params is const, so the unusable text stays in the map that
    // GetTriggerEventParams returns.
    if (!delay || !std::isfinite(*delay)) {
        ReportWarning(TRIGGER_COLUMN, "delay \"" + found->second + "\" is not a number of seconds, no delay is used",
                      triggerEvent);
    }
}

std::vector<TutorialObjectToSpotlight> TutorialRowParser::PrepareTutorialSpotlightsData(
    const std::vector<std::string>& entries) const {
    std::vector<TutorialObjectToSpotlight> targets;
    targets.reserve(entries.size());
    for (const std::string& entry : entries) targets.push_back(CreateTutorialObjectSpotlight(entry));
    return targets;
}

// "Button(moveX=10,radius=50)" gives the object "Button" with offsets 10 and 0 and radius 50.
TutorialObjectToSpotlight TutorialRowParser::CreateTutorialObjectSpotlight(const std::string& entry) const {
    // Read only for an entry that names one of the values: a plain name is no parameter text.
    const bool tuned = engine::contains(entry, "moveX") || engine::contains(entry, "moveY") ||
                       engine::contains(entry, "radius");
    const FUNCTIONS::TimelineParams params =
        tuned ? FUNCTIONS::GetTimelineParams(entry, std::string(TARGETS_COLUMN)) : FUNCTIONS::TimelineParams{};
    TutorialObjectToSpotlight target;
    target.ObjectToSelect = ExtractObjectToSelect(entry);
    target.SpotlightXOffset = SpotlightValue(entry, params, "moveX");
    target.SpotlightYOffset = SpotlightValue(entry, params, "moveY");
    target.SpotlightsRadius = SpotlightValue(entry, params, "radius");
    return target;
}

std::string TutorialRowParser::ExtractObjectToSelect(const std::string& entry) {
    std::string name = BeforeFirstParenthesis(entry);
    // The cut at the first "(" also removes a "(Clone)" that belongs to the name, so it is put
    // back: "Chest(Clone)" is cut to "Chest" and ends as "Chest(Clone)".
    if (engine::contains(entry, "Clone")) name += "(Clone)";
    return name;
}

// The word may belong to the object's name, so a word without its key is no fault; a value that is no
// finite number is.
float TutorialRowParser::SpotlightValue(const std::string& entry, const FUNCTIONS::TimelineParams& params,
                                        const std::string& key) const {
    if (!engine::contains(entry, key)) return 0;
    const auto found = params.find(key);
    if (found == params.end()) return 0;
    const std::optional<float> value = engine::parseFloat32Invariant(found->second);
    if (!value || !std::isfinite(*value)) {
        ReportWarning(TARGETS_COLUMN, key + " \"" + found->second + "\" is not a number, 0 is used", entry);
        return 0;
    }
    return *value;
}

std::vector<std::shared_ptr<TutorialCondition>> TutorialRowParser::GetTutorialConditions(
    const std::vector<std::string>& entries) const {
    std::vector<std::shared_ptr<TutorialCondition>> conditions;
    for (const std::string& entry : entries) {
        // Empty entries are skipped silently, unlike unknown keywords, which are reported.
        if (entry.empty()) continue;
        const std::vector<ConditionKeyword>& keywords = ConditionKeywords();
        const auto known = std::find_if(keywords.begin(), keywords.end(), [&entry](const ConditionKeyword& kind) {
            return engine::contains(entry, kind.keyword);
        });
        if (known == keywords.end()) {
            // Left out as the reader always did; a slip of the keyword would otherwise go unseen.
            ReportWarning(CONDITIONS_COLUMN, "Unknown condition, it is left out", entry);
            continue;
        }
        std::shared_ptr<TutorialCondition> condition = known->make();
        // An entry with a known keyword but no parentheses still yields a condition: the error is
        // logged and the argument is empty.
        condition->SetArgument(ExtractValueFromMainString(entry));
        conditions.push_back(std::move(condition));
    }
    return conditions;
}

std::string TutorialRowParser::ExtractValueFromMainString(const std::string& entry) const {
    if (std::optional<std::string> value = ExtractStringFromValue(entry)) return *value;
    ReportError(CONDITIONS_COLUMN, "Couldn't extract value from string - " + entry);
    return {};
}

// One bubble per entry, even when its translation key is missing, so a bubble's index matches its
// entry's place in the cell.
std::vector<TutorialBubble> TutorialRowParser::GetTutorialBubbles(const std::vector<std::string>& entries) const {
    std::vector<TutorialBubble> bubbles;
    bubbles.reserve(entries.size());
    for (const std::string& entry : entries) {
        bubbles.push_back({GetBubbleIDFromBubbleInfo(entry), GetMessageLangKeyFromBubbleInfo(entry)});
    }
    return bubbles;
}

std::string TutorialRowParser::GetBubbleIDFromBubbleInfo(const std::string& entry) {
    return BeforeFirstParenthesis(entry);
}

std::string TutorialRowParser::GetMessageLangKeyFromBubbleInfo(const std::string& entry) const {
    if (std::optional<std::string> key = ExtractStringFromValue(entry)) return *key;
    ReportError(BUBBLES_COLUMN, "Couldn't find bubble with id - " + entry);
    return {};
}

// For row 4 and the conditions column this gives "Row 4, column #conditions: ".
std::string TutorialRowParser::Where(std::string_view column) const {
    return "Row " + std::to_string(_rowNumber) + ", column " + std::string(column) + ": ";
}

// Used where a default or an omission stands in for the cell's text; ReportError is for a missing
// condition argument or translation key.
void TutorialRowParser::ReportWarning(std::string_view column, const std::string& message,
                                      const std::string& cell) const {
    ROOT_DebugManager::Warn(ROOT_DebugManager::SheetMessage(_sheetName, Where(column) + message, cell));
}

void TutorialRowParser::ReportError(std::string_view column, const std::string& message,
                                    const std::string& cell) const {
    ROOT_DebugManager::Error(ROOT_DebugManager::SheetMessage(_sheetName, Where(column) + message, cell));
}

}  // namespace Root
