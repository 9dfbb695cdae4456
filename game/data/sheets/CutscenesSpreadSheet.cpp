/*
 * Loads the intro, outro and credits timelines from the tabs of one document. LoadSheets first
 * creates three empty sheets, then fills them one after another, each tab being requested, awaited
 * and parsed before the next. The CutsceneType ties it together: it gives the tab's name, the
 * sheet's name and the mark left on the filled sheet. Without a document id there are no sheets,
 * and each step ends at once.
 */
#include "game/data/sheets/CutscenesSpreadSheet.h"

#include <memory>
#include <utility>

#include "game/data/sheets/SheetReader.h"

namespace Root {

namespace {

// Named after its tab, so that its messages say which cutscene they are about.
std::unique_ptr<ROOT_TimelineSheet> EmptySheet(CutsceneType type) {
    // The type must not be None, which has no name: dereferencing the empty optional would be
    // undefined behaviour.
    return std::make_unique<ROOT_TimelineSheet>(*CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(type));
}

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
    // Runs before the first wait, so the later steps find their sheets and pass them on by
    // pointer.
    PrepareSheets();
    co_await PrepareIntroSheet();
    co_await PrepareOutroSheet();
    co_await PrepareCreditsSheet();
}

void CutscenesSpreadSheet::PrepareSheets() {
    // Dropping the sheets, rather than keeping empty ones, makes the getters return null and
    // PrepareSheet skip its request.
    if (spreadsheetId.empty()) {
        _introSheet.reset();
        _outroSheet.reset();
        _creditsSheet.reset();
        return;
    }
    // Loading again replaces the sheets, so pointers taken from the getters earlier become invalid
    // here. Until its tab is filled, a new sheet exists but has no rows and counts as unavailable.
    _introSheet = EmptySheet(CutsceneType::Intro);
    _outroSheet = EmptySheet(CutsceneType::Outro);
    _creditsSheet = EmptySheet(CutsceneType::Credits);
}

engine::Routine CutscenesSpreadSheet::PrepareIntroSheet() { return PrepareSheet(IntroSheet(), CutsceneType::Intro); }
engine::Routine CutscenesSpreadSheet::PrepareOutroSheet() { return PrepareSheet(OutroSheet(), CutsceneType::Outro); }
engine::Routine CutscenesSpreadSheet::PrepareCreditsSheet() {
    return PrepareSheet(CreditsSheet(), CutsceneType::Credits);
}

engine::Routine CutscenesSpreadSheet::PrepareSheet(ROOT_TimelineSheet* sheet, CutsceneType type) {
    if (!sheet) co_return;
    const std::string tabName = *GetCutsceneTypeNameFromCutsceneType(type);
    std::shared_ptr<CustomWebRequest> request = SheetReader::GetSheet(spreadsheetId, tabName);
    const engine::AsyncOperationPtr reading = request;  // polled once a frame until done
    co_await reading;
    // Has to happen before Dispose, after which the request no longer gives out its text.
    FillTimelineSheet(*sheet, type, request->Data());
    request->Dispose();
}

void CutscenesSpreadSheet::FillTimelineSheet(ROOT_TimelineSheet& sheet, CutsceneType type, std::string_view text) {
    sheet.Fill(text);
    sheet.SetIsGameCutscene(true);
    sheet.cutsceneType = type;
}

}  // namespace Root
