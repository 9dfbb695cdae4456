#pragma once

#include <string>
#include <vector>

namespace Root {

// Which of the game's own cutscenes a timeline sheet plays.
enum class CutsceneType { None = 0, Intro = 1, Outro = 2, Credits = 3 };

// One row of a story timeline sheet, as far as the content scans read it.
struct TimelineSheetData {
    std::string ev;                   // event keyword as written, e.g. "SPAWN" or ".SPAWN."
    std::vector<std::string> actors;  // actor, theme or scene names, by the event's kind
};

// The rows of one story timeline sheet in sheet order. Reading the sheet from its file comes with the
// sheet machinery; until then the rows are filled directly.
class ROOT_TimelineSheet {
public:
    std::vector<TimelineSheetData>& Rows() { return _rows; }
    const std::vector<TimelineSheetData>& Rows() const { return _rows; }

    // Set by the cutscenes spreadsheet for the game's intro, outro and credits.
    bool IsGameCutscene() const { return _isGameCutscene; }
    void SetIsGameCutscene(bool value) { _isGameCutscene = value; }

    CutsceneType cutsceneType = CutsceneType::None;

private:
    std::vector<TimelineSheetData> _rows;
    bool _isGameCutscene = false;
};

}  // namespace Root
