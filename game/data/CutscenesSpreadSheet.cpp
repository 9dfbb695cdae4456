/*
 * Loads the intro, outro and credits timelines of one cutscene document. PrepareSheets creates or
 * drops the three sheets, then LoadSheets awaits one request after another. The text of each
 * request passes through a temporary reader into the sheet, which is then marked with its cutscene
 * type.
 */
#include "game/data/CutscenesSpreadSheet.h"

#include <memory>
#include <utility>

#include "game/data/LevelSheetHelpers.h"
#include "game/data/ROOT_Sheet.h"
#include "game/data/SheetReader.h"

namespace Root {

namespace {

// Fills a timeline sheet's rows from its file through the sheet reader, as far as the cutscene scans
// read them: the event keyword as written and the actor list.
class TimelineRowsReader final : public ROOT_Sheet {
public:
    // The target is held by reference and must outlive the reader; FillTimelineSheet keeps the
    // reader only for the length of one call.
    TimelineRowsReader(std::string sheetName, ROOT_TimelineSheet& target)
        : ROOT_Sheet(std::move(sheetName)), _target(target) {}

    void SetColumnNames(SheetRow header) override {
        FindColumns(header, {{"#event", &_eventIx}, {"#actor", &_actorIx}});
    }

protected:
    void InternalAddRow(SheetRow row) override {
        _target.Rows().push_back(
            {LevelSheetHelpers::ReducedCell(row, _eventIx), SheetReader::BuildArrayOfStrings(row, _actorIx)});
    }

private:
    ROOT_TimelineSheet& _target;
    // -1 means the column has not been found; ReducedCell turns it into an empty text.
    int _eventIx = -1;
    int _actorIx = -1;
};

}  // namespace

CutscenesSpreadSheet::CutscenesSpreadSheet(std::string spreadsheetId) : SpreadSheet(std::move(spreadsheetId)) {}

ROOT_TimelineSheet* CutscenesSpreadSheet::GetTimelineSheetFromCutsceneType(CutsceneType type) const {
    switch (type) {
        case CutsceneType::Intro: return IntroSheet();
        case CutsceneType::Outro: return OutroSheet();
        case CutsceneType::Credits: return CreditsSheet();
        case CutsceneType::None: break;
    }
    return nullptr;
}

// The names also serve as the tab names requested from the document, so changing one changes which
// tab is read.
std::optional<std::string> CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType type) {
    switch (type) {
        case CutsceneType::Intro: return "Intro";
        case CutsceneType::Outro: return "Outro";
        case CutsceneType::Credits: return "Credits";
        case CutsceneType::None: break;
    }
    return std::nullopt;
}

engine::Routine CutscenesSpreadSheet::LoadSheets() {
    PrepareSheets();
    co_await PrepareIntroSheet();
    co_await PrepareOutroSheet();
    co_await PrepareCreditsSheet();
}

// An empty document id drops the sheets of an earlier load, and PrepareSheet then has nothing to
// fill. Otherwise new sheets replace the old ones, so sheet pointers kept from before a reload are
// no longer valid.
void CutscenesSpreadSheet::PrepareSheets() {
    if (spreadsheetId.empty()) {
        _introSheet.reset();
        _outroSheet.reset();
        _creditsSheet.reset();
        return;
    }
    _introSheet = std::make_unique<ROOT_TimelineSheet>();
    _outroSheet = std::make_unique<ROOT_TimelineSheet>();
    _creditsSheet = std::make_unique<ROOT_TimelineSheet>();
}

engine::Routine CutscenesSpreadSheet::PrepareIntroSheet() { return PrepareSheet(IntroSheet(), CutsceneType::Intro); }
engine::Routine CutscenesSpreadSheet::PrepareOutroSheet() { return PrepareSheet(OutroSheet(), CutsceneType::Outro); }
engine::Routine CutscenesSpreadSheet::PrepareCreditsSheet() {
    return PrepareSheet(CreditsSheet(), CutsceneType::Credits);
}

engine::Routine CutscenesSpreadSheet::PrepareSheet(ROOT_TimelineSheet* sheet, CutsceneType type) {
    if (!sheet) co_return;
    // The dereference needs a type with a name. The three callers pass Intro, Outro and Credits;
    // None would give an empty optional.
    const std::string tabName = *GetCutsceneTypeNameFromCutsceneType(type);
    std::shared_ptr<CustomWebRequest> request = SheetReader::GetSheet(spreadsheetId, tabName);
    const engine::AsyncOperationPtr reading = request;  // polled once a frame until done
    co_await reading;
    FillTimelineSheet(*sheet, type, request->Data());
    // Disposed only after the fill, which works on a view of the text.
    request->Dispose();
}

void CutscenesSpreadSheet::FillTimelineSheet(ROOT_TimelineSheet& sheet, CutsceneType type, std::string_view text) {
    TimelineRowsReader reader(*GetCutsceneTypeNameFromCutsceneType(type), sheet);
    reader.Fill(text);
    sheet.SetIsGameCutscene(true);
    sheet.cutsceneType = type;
}

}  // namespace Root
