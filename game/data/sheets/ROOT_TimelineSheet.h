#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/data/sheets/MovementGridMetrics.h"
#include "game/data/sheets/ROOT_ListBasedSheet.h"

namespace Root {

// Which of the game's own cutscenes a timeline sheet plays.
enum class CutsceneType { None = 0, Intro = 1, Outro = 2, Credits = 3 };

// One row of a timeline sheet: one timeline event as written. Event creation takes args off the front.
struct TimelineSheetData {
    std::string ev;      // event keyword as written, e.g. "SPAWN" or "...SPAWN"
    float delay = 0;     // seconds after the previous start in the same block
    float duration = -1; // seconds; -1 when not given
    std::vector<std::string> actors;
    std::string timelineActor;  // empty when read; the player moves the "#" actor here
    std::vector<std::string> places;
    std::deque<std::string> args;
    std::string text;
    std::string textModifier;
    std::vector<std::string> conditions;

    // ev without the spaces and full stops around it: "...ORDER" gives "ORDER".
    std::string EventName() const;
};

// A story or level timeline sheet: one row per timeline event, in sheet order, plus the small syntaxes
// its cells use (grid places with offsets, conditions).
class ROOT_TimelineSheet : public ROOT_ListBasedSheet<TimelineSheetData> {
public:
    using TimelineSheetData = ::Root::TimelineSheetData;

    static constexpr const char* ADDRESS_REGEX_PATTERN = R"(\A([a-zA-Z])(\d+)\Z)";
    // x and y in hundredths of a unit, y downwards; z in units with an optional fraction.
    static constexpr const char* COORDS_REGEX_PATTERN = R"(\A\((-?\d+):(-?\d+):?(-?\d+(\.\d*)?)?\)\Z)";
    // The grid's top-left corner in its own coordinates.
    static constexpr float MinX = MovementGridMetrics::FieldSize.x * -0.5f * MovementGridMetrics::GridSize;
    static constexpr float MaxY = MovementGridMetrics::FieldSize.y * 0.75f * MovementGridMetrics::GridSize;

    // An empty sheet; its owner fills it later (Fill) or Clone does.
    explicit ROOT_TimelineSheet(std::string sheetName = "");
    // Filled from a sheet file's text; a sheet left without rows warns that it is empty. The file
    // ("<document>/<tab>"), when given, is what the warnings about its cells name instead of the sheet.
    ROOT_TimelineSheet(std::string_view text, std::string name, std::string file = "");

    // Same name, a copy of every row with its own argument queue; the row's timeline actor and the
    // cutscene marks are not copied.
    ROOT_TimelineSheet Clone() const;

    const std::string& Name() const { return sheetName(); }

    // Set by the cutscenes spreadsheet for the game's intro, outro and credits.
    bool IsGameCutscene() const { return _isGameCutscene; }
    void SetIsGameCutscene(bool value) { _isGameCutscene = value; }

    CutsceneType cutsceneType = CutsceneType::None;

    // A grid place "<letter><row>" with an optional "+(x:y)" or "+(x:y:z)" offset, in the grid's own
    // coordinates. An empty place is the grid's corner. A bad address adds z -1; any bad part gives false,
    // the rest still counts.
    static bool TryParseLocation(std::string_view place, engine::Vector3& location);
    // One position per place; true when every place parsed.
    static bool TryParseLocation(const std::vector<std::string>& places, std::vector<engine::Vector3>& positions);
    // A #delay or #duration cell as rows read it; none (the member keeps its default) when unreadable.
    static std::optional<float> Number(std::string_view cell);
    // No condition kinds exist: every row plays.
    static bool AnyEventConditionMet(const std::vector<std::string>& conditions);
    // "<type>(<value>,<value>...)": the values untrimmed; false with nothing without both parentheses.
    static bool TryParseCondition(std::string_view condition, std::string& type,
                                  std::vector<std::string>& wantedValues);

protected:
    void InternalAddRow(SheetRow row) override;
    // A #delay or #duration cell the row could not use as written; a sheet warning by default, which the
    // content check lists.
    virtual void NoteCell(const char* column, const std::string& cell, const std::string& problem);

private:
    // An unreadable or non-finite number plays as notGiven, as an empty cell would; the cell is noted.
    void CheckNumber(SheetRow row, const char* column, float& value, float notGiven, const char* notGivenText);

    std::string _file;
    bool _isGameCutscene = false;
};

}  // namespace Root
