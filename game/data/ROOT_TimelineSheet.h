#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Root {

// Which of the game's own cutscenes a timeline sheet plays.
enum class CutsceneType { None = 0, Intro = 1, Outro = 2, Credits = 3 };

// One row of a story timeline sheet, as far as the content scans and the timeline player read it.
struct TimelineSheetData {
    std::string ev;                   // event keyword as written, e.g. "SPAWN" or ".SPAWN."
    std::vector<std::string> actors;  // actor, theme or scene names, by the event's kind
    float delay = 0;                  // seconds after the previous start in the same block
    std::deque<std::string> args = {};
    std::vector<std::string> conditions = {};

    // ev without the spaces and full stops around it: "...ORDER" gives "ORDER".
    std::string EventName() const;
};

// The rows of one story timeline sheet in sheet order, as far as the content scans read them.
class ROOT_TimelineSheet {
public:
    ROOT_TimelineSheet() = default;
    // Read from a sheet file's text under the given name; a sheet without rows warns that it is empty.
    ROOT_TimelineSheet(std::string_view text, std::string name);

    // Same name, a copy of every row; the cutscene marks are not copied.
    ROOT_TimelineSheet Clone() const;

    // Appends the rows of a sheet file's text: the event keyword as written and the actor list.
    void ReadRows(const std::string& sheetName, std::string_view text);

    const std::string& Name() const { return _name; }
    std::vector<TimelineSheetData>& Rows() { return _rows; }
    const std::vector<TimelineSheetData>& Rows() const { return _rows; }
    // At least one row.
    bool IsSheetValid() const { return !_rows.empty(); }

    // Set by the cutscenes spreadsheet for the game's intro, outro and credits.
    bool IsGameCutscene() const { return _isGameCutscene; }
    void SetIsGameCutscene(bool value) { _isGameCutscene = value; }

    CutsceneType cutsceneType = CutsceneType::None;

private:
    std::string _name;
    std::vector<TimelineSheetData> _rows;
    bool _isGameCutscene = false;
};

}  // namespace Root
