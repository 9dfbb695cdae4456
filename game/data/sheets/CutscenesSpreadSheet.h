#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/sheets/SpreadSheet.h"

namespace Root {

// The document of the game's own cutscenes: the intro, outro and credits timelines.
class CutscenesSpreadSheet final : public SpreadSheet {
public:
    explicit CutscenesSpreadSheet(std::string spreadsheetId);

    std::string Name() const override { return "Cutscenes"; }
    const std::string& SpreadsheetId() const { return spreadsheetId; }

    // None until loaded, and always without a document id.
    ROOT_TimelineSheet* IntroSheet() const { return _introSheet.get(); }
    ROOT_TimelineSheet* OutroSheet() const { return _outroSheet.get(); }
    ROOT_TimelineSheet* CreditsSheet() const { return _creditsSheet.get(); }

    // The cutscene's sheet exists and holds at least one row.
    bool IsIntroAvailable() const { return IsAvailable(IntroSheet()); }
    bool IsOutroAvailable() const { return IsAvailable(OutroSheet()); }
    bool IsCreditsAvailable() const { return IsAvailable(CreditsSheet()); }

    // The sheet of that cutscene; none for None.
    ROOT_TimelineSheet* GetTimelineSheetFromCutsceneType(CutsceneType type) const;
    // "Intro", "Outro", "Credits"; none for None.
    static std::optional<std::string> GetCutsceneTypeNameFromCutsceneType(CutsceneType type);
    // Reads the text of that cutscene's tab into the sheet and marks it as that game cutscene.
    static void FillTimelineSheet(ROOT_TimelineSheet& sheet, CutsceneType type, std::string_view text);

protected:
    engine::Routine LoadSheets() override;

private:
    static bool IsAvailable(const ROOT_TimelineSheet* sheet) { return sheet && !sheet->Rows().empty(); }

    void PrepareSheets();
    engine::Routine PrepareIntroSheet();
    engine::Routine PrepareOutroSheet();
    engine::Routine PrepareCreditsSheet();
    // Reads the tab named after the type into the sheet and marks it as that game cutscene.
    engine::Routine PrepareSheet(ROOT_TimelineSheet* sheet, CutsceneType type);

    std::unique_ptr<ROOT_TimelineSheet> _introSheet;
    std::unique_ptr<ROOT_TimelineSheet> _outroSheet;
    std::unique_ptr<ROOT_TimelineSheet> _creditsSheet;
};

}  // namespace Root
