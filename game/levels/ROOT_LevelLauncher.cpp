/*
 * Takes a content id, works out whether it names a cutscene or a level, and loads the timeline
 * sheets that go with it. UpdateData stores the ids first, clears the old sheets and then waits
 * for the cutscene or the level loader, which both rely on those ids or on the type derived from
 * them. A level's sheets are fetched and owned here, while a cutscene's is only borrowed. The
 * launcher also supplies the level number shown in texts and keeps the standalone cutscene flag.
 */
#include "game/levels/ROOT_LevelLauncher.h"

#include <optional>
#include <string_view>

#include "engine/base/numbers.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_EventManager.h"
#include "game/data/CustomWebRequest.h"
#include "game/data/IContentScenes.h"
#include "game/data/MechanicsConnector.h"
#include "game/data/ROOT_LevelsHierarchy.h"
#include "game/data/ROOT_MainSpreadSheet.h"
#include "game/data/ROOT_PlayerProfile.h"
#include "game/data/SheetReader.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root {

namespace {

// The game cutscene a content id names; None for a level.
CutsceneType CutsceneTypeOf(const std::string& contentID) {
    for (CutsceneType type : {CutsceneType::Intro, CutsceneType::Outro, CutsceneType::Credits}) {
        if (CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(type) == contentID) return type;
    }
    return CutsceneType::None;
}

}  // namespace

namespace {

// Plain range checks, so the result does not depend on the locale and a negative char is simply
// rejected.
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Takes the run of characters passing `accept` from the front of text; empty when there is none.
template <class Accept>
std::string_view takeRun(std::string_view& text, Accept accept) {
    size_t length = 0;
    while (length < text.size() && accept(text[length])) ++length;
    // The run is a view into the caller's characters, so it is valid only as long as the id string
    // itself.
    std::string_view run = text.substr(0, length);
    text.remove_prefix(length);
    return run;
}

// Leaves text untouched when it does not start with an underscore.
bool takeUnderscore(std::string_view& text) {
    if (text.empty() || text.front() != '_') return false;
    text.remove_prefix(1);
    return true;
}

// Holds copies of the text parts rather than views, so the result may outlive the parsed string.
struct LevelIdParts {
    int locationNo;
    std::string levelNo;
    std::string flags;
};

// Eats the id from the front, so the order of the steps is the grammar: "3_012_ab" gives 3, "012"
// and "_ab". The level part stays text, which keeps its leading zeros.
std::optional<LevelIdParts> parseLevelId(std::string_view rest) {
    const std::string_view location = takeRun(rest, isAsciiDigit);
    if (location.empty() || !takeUnderscore(rest)) return std::nullopt;
    const std::string_view level = takeRun(rest, isAsciiDigit);
    if (level.empty()) return std::nullopt;
    // Copied before the checks below consume rest, so the leading underscore is kept.
    const std::string flags(rest);
    if (!rest.empty()) {
        // The tests run left to right and each eats its part: "_ab" passes, "_" fails for lack of
        // letters, and "_a1" fails because "1" is left over.
        if (!takeUnderscore(rest) || takeRun(rest, isAsciiLetter).empty() || !rest.empty()) return std::nullopt;
    }
    // A run of digits can still be too large for an int; the whole id is then refused.
    const std::optional<int32_t> number = engine::parseInt(location);
    if (!number) return std::nullopt;
    return LevelIdParts{*number, std::string(level), flags};
}

}  // namespace

void ROOT_LevelLauncher::ClearCurrentContentIDs() {
    levelID.clear();
    _contentID.clear();
    _levelFlags.clear();
    _locationNo = -1;
    _levelNo = -1;
}

void ROOT_LevelLauncher::SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo,
                                      std::string& flags) const {
    const std::optional<LevelIdParts> parts = parseLevelId(levelId);
    locationNo = parts ? parts->locationNo : -1;
    levelNo = parts ? parts->levelNo : "";
    flags = parts ? parts->flags : "";
}

void ROOT_LevelLauncher::Init() {
    if (ROOT_EventManager* events = Managers::EventManager()) {
        events->IsCutsceneStandaloneReset.subscribe(this, &ROOT_LevelLauncher::OnCutsceneStandaloneReset);
    }
    // Texts name the level being played by its visible number.
    ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_ORDER, [launcher = engine::Ptr(this)] {
        // Evaluated when a text asks for it, so it follows levelID without being set again. With
        // no launcher or profile it gives an empty text.
        const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
        return launcher && profile ? profile->GetLevelVisibleNumber(launcher->levelID) : std::string();
    });
}

void ROOT_LevelLauncher::onDestroy() {
    // Takes back the source set in Init, which is held outside the launcher.
    ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_ORDER, nullptr);
}

// The id is taken by value because the routine can still be running after the caller's string is
// gone.
engine::Routine ROOT_LevelLauncher::UpdateData(std::string contentID, bool asStoryLevel) {
    _asStoryLevel = asStoryLevel;
    _contentID = contentID;
    const bool cutscene = IsContentCutscene(contentID);
    // An empty level id also fails the split below, so a cutscene gets location -1 and no flags.
    levelID = cutscene ? "" : contentID;
    std::string levelNo;
    SplitLevelID(levelID, _locationNo, levelNo, _levelFlags);
    _levelNo = engine::parseInt(levelNo).value_or(-1);
    // Must come before loading: a failed load leaves the sheet pointers alone, and they would
    // still show the previous content.
    ClearSheets();
    if (cutscene) {
        // Set before the wait, so the flag already holds while the sheets load; Exit clears it.
        _cutsceneRunning = true;
        co_await LoadCutsceneSheets(CutsceneTypeOf(contentID));
        co_return;
    }
    co_await LoadLevelSheets(asStoryLevel);
}

engine::Routine ROOT_LevelLauncher::LoadCutsceneSheets(CutsceneType cutsceneType) {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const CutscenesSpreadSheet* cutscenes = main ? main->CutscenesSpreadSheet() : nullptr;
    _introSheet = cutscenes ? cutscenes->GetTimelineSheetFromCutsceneType(cutsceneType) : nullptr;
    _outroSheet = nullptr;
    // The lookup above is immediate, yet the routine ends no sooner than the next frame.
    co_await engine::NextFrame{};
}

// A story level finds its location in the levels hierarchy, a debug start in the content scenes.
// Without a locations sheet the document id is empty, and both loads below fail and set their skip
// flags. The outro is requested only after the intro load has ended, whether or not that
// succeeded.
engine::Routine ROOT_LevelLauncher::LoadLevelSheets(bool asStoryLevel) {
    std::string location;
    if (asStoryLevel) {
        const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
        location = hierarchy ? hierarchy->GetLevelLocation(levelID).value_or("") : "";
    } else if (const IContentScenes* scenes = Managers::Lookup<IContentScenes>()) {
        location = scenes->GetSceneForContent(levelID);
    }
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const LocationsSheet* locations = main ? main->LocationsSheet() : nullptr;
    const std::string storyDocument = locations ? locations->GetStorySheet(location) : "";
    co_await LoadLevelTimelineSheet(storyDocument, "Intro", LevelName(), "Intro sheet not loaded! Skipping...",
                                    _skipIntro, _ownedIntroSheet, _introSheet);
    co_await LoadLevelTimelineSheet(storyDocument, "Outro", LevelName(), "Outro sheet not loaded! Skipping...",
                                    _skipOutro, _ownedOutroSheet, _outroSheet);
}

// The strings are copies that live with the routine, but skip, owned and shown are references and
// must outlive it; the callers pass launcher members. A success leaves skip as it was.
engine::Routine ROOT_LevelLauncher::LoadLevelTimelineSheet(std::string spreadsheetID, std::string kind,
                                                           std::string levelName, std::string errorText, bool& skip,
                                                           std::unique_ptr<ROOT_TimelineSheet>& owned,
                                                           const ROOT_TimelineSheet*& shown) {
    const auto fail = [&] {
        if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->LogError(errorText);
        skip = true;
    };
    if (spreadsheetID.empty()) {
        fail();
        co_return;
    }
    // With kind "Intro" and levelName "12" this asks for the sheet "Intro 12", whose rows are then
    // read as "LevelIntroTimeline".
    std::shared_ptr<CustomWebRequest> request = SheetReader::GetSheet(spreadsheetID, kind + " " + levelName);
    if (!request) {
        fail();
        co_return;
    }
    const engine::AsyncOperationPtr reading = request;
    co_await reading;
    if (request->IsSuccess()) {
        owned = std::make_unique<ROOT_TimelineSheet>();
        owned->ReadRows("Level" + kind + "Timeline", request->Data());
        // Borrows from owned, so the two have to be cleared together, as ClearSheets does.
        shown = owned.get();
    } else {
        fail();
    }
    // Comes last because the rows are read from the request's data; it runs after a failed request
    // too.
    request->Dispose();
}

std::string ROOT_LevelLauncher::LevelName() const { return std::to_string(_levelNo) + _levelFlags; }

ROOT_ResourcesIdsBitMap ROOT_LevelLauncher::SoftFailPopupResources() const { return {}; }
ROOT_Timeline* ROOT_LevelLauncher::AddTimeline(engine::GameObject* host) {
    return host ? host->addComponent<ROOT_Timeline>() : nullptr;
}

// The borrowed pointers go first, so none is left pointing at a destroyed sheet.
void ROOT_LevelLauncher::ClearSheets() {
    _introSheet = nullptr;
    _outroSheet = nullptr;
    _ownedIntroSheet.reset();
    _ownedOutroSheet.reset();
}

// Once Init has subscribed, the event clears the flag through the launcher's own handler; the
// direct write covers a missing event manager.
void ROOT_LevelLauncher::ResetStandaloneCutscene() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnIsCutsceneStandaloneReset();
    _isCutsceneStandalone = false;
}

void ROOT_LevelLauncher::fields(engine::Fields& f) {
    // PlayFrames belongs to the timeline class, so a value set through this field is not kept per
    // launcher.
    f("levelID", levelID)("timelinePlayFrames", ROOT_Timeline::PlayFrames)("FromCutscenesViewer", FromCutscenesViewer);
}

ENGINE_REGISTER(Root, ROOT_LevelLauncher, engine::Component)

ROOT_LevelLauncher* Managers::LevelLauncher() {
    return Managers::Lookup<ROOT_LevelLauncher>();
}

}  // namespace Root
