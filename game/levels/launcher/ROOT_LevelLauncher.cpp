/*
 * Loads what one content, a level or a game cutscene, needs before its states run, and keeps the
 * scene's actors and togglables by name. UpdateData sets the ids, connects the mode, reads the
 * timeline sheets, lets the mode read its own, and finally resets the balance and loads the
 * location; each step relies on the ones before it. The ids, the sheet pointers and the skip flags
 * are shared by these steps, so they must change together. ReloadData reads a part again using the
 * document ids kept from the first load.
 */
#include "game/levels/launcher/ROOT_LevelLauncher.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/find.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/IPreloadableActor.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/IContentScenes.h"
#include "game/data/sheets/CustomWebRequest.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/sheets/SheetReader.h"
#include "game/levels/launcher/SimpleTogglable.h"
#include "game/levels/launcher/Togglable.h"
#include "game/levels/modes/BaseBalance.h"
#include "game/levels/modes/BaseGameplayCore.h"

namespace Root {

namespace {

// The game cutscene a content id names; None for a level.
CutsceneType CutsceneTypeOf(const std::string& contentID) {
    // The name lookup can come back empty, and an empty optional never equals a string, so a type
    // without a name is simply passed over.
    for (CutsceneType type : {CutsceneType::Intro, CutsceneType::Outro, CutsceneType::Credits}) {
        if (CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(type) == contentID) return type;
    }
    return CutsceneType::None;
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Takes the run of characters passing `accept` from the front of text; empty when there is none.
template <class Accept>
std::string_view takeRun(std::string_view& text, Accept accept) {
    // Shortens the caller's view as it goes, so successive calls read an id from left to right.
    // The returned run points into the original text and must not outlive it.
    size_t length = 0;
    while (length < text.size() && accept(text[length])) ++length;
    std::string_view run = text.substr(0, length);
    text.remove_prefix(length);
    return run;
}

// On false the text is left untouched.
bool takeUnderscore(std::string_view& text) {
    if (text.empty() || text.front() != '_') return false;
    text.remove_prefix(1);
    return true;
}

// The level number stays text, so leading zeros survive here, and the flags keep their underscore.
struct LevelIdParts {
    int locationNo;
    std::string levelNo;
    std::string flags;
};

// Accepts digits, an underscore, digits, and optionally an underscore with ASCII letters.
// "3_12_ab" gives 3, "12" and "_ab"; "3_12" gives empty flags. "3_12_", "3_12a" and "3_12_a1" are
// refused, because something is missing or left over at the end.
std::optional<LevelIdParts> parseLevelId(std::string_view id) {
    std::string_view rest = id;
    const std::string_view location = takeRun(rest, isAsciiDigit);
    if (location.empty() || !takeUnderscore(rest)) return std::nullopt;
    const std::string_view level = takeRun(rest, isAsciiDigit);
    if (level.empty()) return std::nullopt;
    // Copied before the check below consumes the rest, which is why the flags include the
    // underscore.
    const std::string flags(rest);
    if (!rest.empty()) {
        if (!takeUnderscore(rest) || takeRun(rest, isAsciiLetter).empty() || !rest.empty()) return std::nullopt;
    }
    const std::optional<int32_t> locationNo = engine::parseInt(location);
    // Both numbers are checked although the level is returned as text, so a caller can parse
    // levelNo later without meeting an overflow.
    if (!locationNo || !engine::parseInt(level)) {
        ROOT_DebugManager::Error("Level id " + std::string(id) + " has a number beyond 32 bits; it is no level id.");
        return std::nullopt;
    }
    return LevelIdParts{*locationNo, std::string(level), flags};
}

Mechanics::MechanicsModel* CurrentMode() { return Mechanics::MechanicsConnector::CurrentMechanicsModel(); }

// The current mode's own locations sheet; none without a mode or before its configuration is read.
const LocationsSheet* CurrentModeLocations() {
    const Mechanics::MechanicsModel* mode = CurrentMode();
    const Mechanics::MechanicConfigSpreadsheet* config = mode ? mode->ConfigSpreadsheet() : nullptr;
    return config ? config->LocationsSheet() : nullptr;
}

const LocationsSheet* MainLocations() {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->LocationsSheet() : nullptr;
}

// The mode's default values and balance sheet, for the balance reset of a new level.
ROOT_BalanceManager::BalanceSources BalanceSourcesOf(const Mechanics::MechanicsModel* mode) {
    ROOT_BalanceManager::BalanceSources sources;
    // Without a mode the sources keep their initial values; below, each missing configuration
    // likewise just leaves its source unset.
    if (!mode) return sources;
    const Mechanics::IConfigManager* configs = mode->ConfigManager();
    if (const Mechanics::BaseBalanceConfig* config = configs ? configs->BalanceConfig() : nullptr) {
        // These point into the mode's configuration and own nothing, so they are valid only while
        // that configuration lives.
        sources.defaultMechanicValues = config->DefaultMechanicValues.get();
        sources.restOfMasterValues = &config->RestOfMasterValues();
    }
    if (const Mechanics::MechanicConfigSpreadsheet* sheets = mode->ConfigSpreadsheet()) {
        sources.balanceSheet = sheets->BalanceSheet();
    }
    return sources;
}

}  // namespace

// Clears the ids together with the parts derived from them, since LevelName reads the parts and
// not levelID. -1 marks a number that is not set.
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
    // An id that does not parse gives -1 and empty texts, which is what SetLevelID tests for.
    locationNo = parts ? parts->locationNo : -1;
    levelNo = parts ? parts->levelNo : "";
    flags = parts ? parts->flags : "";
}

void ROOT_LevelLauncher::SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo) {
    const std::optional<LevelIdParts> parts = parseLevelId(levelId);
    locationNo = parts ? parts->locationNo : -1;
    levelNo = parts ? parts->levelNo : "";
}

void ROOT_LevelLauncher::SetLevelID(const std::string& value) {
    if (value.empty()) return;
    int locationNo = -1;
    std::string levelNo;
    std::string flags;
    SplitLevelID(value, locationNo, levelNo, flags);
    // A malformed id changes nothing: the id, numbers and flags of the level before stay as they
    // were. They are written only after the whole value has passed.
    if (locationNo < 0 || levelNo.empty()) return;
    levelID = value;
    _locationNo = locationNo;
    _levelNo = engine::parseInt(levelNo).value_or(-1);
    _levelFlags = std::move(flags);
}

bool ROOT_LevelLauncher::TrySetIDs(std::string contentID) {
    // The pending content is taken and emptied in one step, so it serves a single call. A
    // non-empty argument leaves it waiting.
    if (contentID.empty()) contentID = std::exchange(ContentToLoad, "");
    // Blank text ends here, before any of the current ids are touched.
    if (engine::trim(contentID).empty()) return false;
    _contentID = contentID;
    if (IsContentCutscene(contentID)) {
        // An empty levelID is how other methods, such as CurrentContentType, tell a cutscene from
        // a level.
        levelID.clear();
        return true;
    }
    SetLevelID(contentID);
    // The profile's level is used only while levelID is empty. The result is true even if no level
    // was found, so true means there is content, not that levelID is set.
    if (const ROOT_PlayerProfile* profile = levelID.empty() ? Managers::PlayerProfile() : nullptr) {
        SetLevelID(profile->CurrentLevel());
    }
    return true;
}

// Built from the parsed number, so leading zeros are gone: "3_12_ab" gives "12_ab" and "3_07"
// gives "7". The sheet tabs are looked up by this name.
std::string ROOT_LevelLauncher::LevelName() const { return std::to_string(_levelNo) + _levelFlags; }

// A level's type wins. Without a level, the type comes from the intro sheet, where
// LoadCutsceneSheets puts a game cutscene; anything else gives an empty text.
std::string ROOT_LevelLauncher::CurrentContentType() const {
    if (!levelID.empty()) return ROOT_PlayerProfile::GetLevelType(levelID, true);
    if (!_introSheet || !_introSheet->IsGameCutscene()) return "";
    return CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(_introSheet->cutsceneType).value_or("");
}

void ROOT_LevelLauncher::Init() {
    if (ROOT_EventManager* events = Managers::EventManager()) {
        // The subscription is stored in the launcher, tying the handler to this object.
        _subscriptions.push_back(
            events->IsCutsceneStandaloneReset.subscribe(this, &ROOT_LevelLauncher::ResetFromCutscenesViewer));
    }
    // Each scene of a content gets one root the story can switch on and off.
    ROOT_ScenesManager::SetTogglableMaker([](engine::GameObject& root, bool startsOn) {
        root.addComponent<SimpleTogglable>()->initState = startsOn;
    });
    // Texts name the level being played by its visible number.
    ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_ORDER, [launcher = engine::Ptr(this)] {
        const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
        return launcher && profile ? profile->GetLevelVisibleNumber(launcher->levelID) : std::string();
    });
}

// Both hooks were installed on other classes in Init and would otherwise stay in place after this
// object is destroyed.
void ROOT_LevelLauncher::onDestroy() {
    ROOT_LangManager::SetReplacementSource(ROOT_LangManager::MARKER_LEVEL_ORDER, nullptr);
    ROOT_ScenesManager::SetTogglableMaker(nullptr);
}

// ---- loading ----

engine::Routine ROOT_LevelLauncher::UpdateData(std::string contentID, bool asStoryLevel) {
    // Nothing is changed for blank content, so the data of the content before stays in place.
    if (!TrySetIDs(std::move(contentID))) co_return;
    _asStoryLevel = asStoryLevel;
    // Reset before the branches, so a cutscene or a level started without a record does not keep
    // the answer of the level before.
    IsFirstTimePlayingLevel = false;
    if (const CutsceneType cutscene = CutsceneTypeOf(_contentID); cutscene != CutsceneType::None) {
        _cutsceneRunning = true;
        co_await LoadCutsceneSheets(cutscene);
        // A game cutscene runs without a mode; the mode is disconnected only after the sheet has
        // been set.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        co_return;
    }
    if (!ConnectLevelMode()) co_return;
    co_await LoadLevelSheets(asStoryLevel);
    // Asked again because loading spans several frames, and because ConnectLevelMode returning
    // true means a type was set, not that a mode was connected for it.
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) co_return;
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->UpdateData();
    // Fetched after the waits above, so it is the mode that is current now. It may still be null,
    // and the balance reset then gets empty sources.
    Mechanics::MechanicsModel* mode = CurrentMode();
    if (ROOT_BalanceManager* balance = Managers::BalanceManager()) balance->ResetParameters(BalanceSourcesOf(mode));
    if (Mechanics::IMainManager* modeMain = mode ? mode->MainManager() : nullptr) co_await modeMain->LoadLocation();
}

// Picks the mode from the profile's record. With no record, only a debug run may go on, using the
// level's type from elsewhere; otherwise the mode is set to NONE and false makes UpdateData stop
// before any sheet is read.
bool ROOT_LevelLauncher::ConnectLevelMode() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (const ROOT_LevelData* level = profile ? profile->GetLevelData(levelID) : nullptr) {
        Mechanics::MechanicsConnector::SetCurrentMechanic(level->levelType);
        // Derived from completion, so a level that was started but never completed still counts as
        // a first time.
        IsFirstTimePlayingLevel = !level->completed;
        return true;
    }
    const std::string debugType =
        IMainManagerServices::DebugData().IsDebug() ? ROOT_PlayerProfile::GetLevelType(levelID, true) : "";
    if (debugType.empty()) {
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        return false;
    }
    Mechanics::MechanicsConnector::SetCurrentMechanic(debugType);
    return true;
}

engine::Routine ROOT_LevelLauncher::LoadCutsceneSheets(CutsceneType cutsceneType) {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const CutscenesSpreadSheet* cutscenes = main ? main->CutscenesSpreadSheet() : nullptr;
    // Borrowed from the main spreadsheet, so the owned pointer is not set here. A game cutscene is
    // played as an intro only, hence the null outro.
    _introSheet = cutscenes ? cutscenes->GetTimelineSheetFromCutsceneType(cutsceneType) : nullptr;
    _outroSheet = nullptr;
    co_await engine::NextFrame{};
}

engine::Routine ROOT_LevelLauncher::LoadLevelSheets(bool asStoryLevel) {
    const std::string location = LevelLocation(asStoryLevel);
    // The story document is settled first because the intro and the outro are two tabs of it.
    const std::string storyDocument = GetCutscenesSpreadsheetID(location);
    co_await LoadIntroSheet(storyDocument, LevelName());
    co_await LoadOutroSheet(storyDocument, LevelName());
    const LocationsSheet* mainLocations = MainLocations();
    std::string gameplayDocument = mainLocations ? mainLocations->GetGameplaySheet(location) : "";
    // Saved before the fallback below, so the gameplay document kept here is the main sheet's,
    // possibly empty. ReloadData later takes the story document from this record.
    _levelAdditionalInfo = {gameplayDocument, storyDocument, location};
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) co_return;
    // A debug start plays the mode's own document; a story level only falls back on it.
    const LocationsSheet* modeLocations = CurrentModeLocations();
    // A story level with a document in the main sheet keeps it. A story level without one, or any
    // other start, takes the mode's, even when that is empty.
    if (modeLocations && (!asStoryLevel || gameplayDocument.empty())) {
        gameplayDocument = modeLocations->GetGameplaySheet(location);
    }
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) {
        co_await levelManager->LoadLevelSheets(levelID, gameplayDocument, LevelName(), asStoryLevel);
    }
}

// A story level is placed by the levels hierarchy, any other start by the scene listed for the
// content. An unknown level gives an empty location, which is then passed to the sheet lookups.
std::string ROOT_LevelLauncher::LevelLocation(bool asStoryLevel) const {
    if (asStoryLevel) {
        const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
        return hierarchy ? hierarchy->GetLevelLocation(levelID).value_or("") : "";
    }
    const IContentScenes* scenes = Managers::Lookup<IContentScenes>();
    return scenes ? scenes->GetSceneForContent(levelID) : "";
}

std::string ROOT_LevelLauncher::GetCutscenesSpreadsheetID(const std::string& location) const {
    const LocationsSheet* mainLocations = MainLocations();
    std::string document = mainLocations ? mainLocations->GetStorySheet(location) : "";
    // The main sheet comes first. The mode's sheet is asked only when the main one has no entry
    // and a mode is connected.
    if (!document.empty() || !Mechanics::MechanicsConnector::IsMechanicConnected()) return document;
    const LocationsSheet* modeLocations = CurrentModeLocations();
    return modeLocations ? modeLocations->GetStorySheet(location) : "";
}

engine::Routine ROOT_LevelLauncher::LoadIntroSheet(std::string spreadsheetID, std::string levelName) {
    // The skip flag and both sheet pointers are passed by reference, so the shared loader writes
    // straight into this object's intro fields.
    co_await LoadLevelTimelineSheet(std::move(spreadsheetID), "Intro", std::move(levelName),
                                    "Intro sheet not loaded! Skipping...", _skipIntro, _ownedIntroSheet, _introSheet);
}

engine::Routine ROOT_LevelLauncher::LoadOutroSheet(std::string spreadsheetID, std::string levelName) {
    co_await LoadLevelTimelineSheet(std::move(spreadsheetID), "Outro", std::move(levelName),
                                    "Outro sheet not loaded! Skipping...", _skipOutro, _ownedOutroSheet, _outroSheet);
}

engine::Routine ROOT_LevelLauncher::LoadLevelTimelineSheet(std::string spreadsheetID, std::string kind,
                                                           std::string levelName, std::string errorText, bool& skip,
                                                           std::unique_ptr<ROOT_TimelineSheet>& owned,
                                                           const ROOT_TimelineSheet*& shown) {
    // A failed load keeps the sheet there was: the content's Cleanup has emptied it before.
    const auto fail = [&] {
        if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->LogError(errorText);
        skip = true;
    };
    // For kind "Intro" and level "12_ab" the tab is "Intro 12_ab", and the sheet made from it is
    // named "LevelIntroTimeline".
    const std::string tab = kind + " " + levelName;
    std::shared_ptr<CustomWebRequest> request =
        spreadsheetID.empty() ? nullptr : SheetReader::GetSheet(spreadsheetID, tab);
    // No document id and a request that could not be made are treated alike: the error is logged,
    // the part is marked as skipped, and loading goes on.
    if (!request) {
        fail();
        co_return;
    }
    const engine::AsyncOperationPtr reading = request;
    co_await reading;
    if (request->IsSuccess()) {
        // Replacing the owned sheet destroys the one before, to which the shown pointer may still
        // refer. The pointer is renewed in the next statement with no wait in between, so no other
        // routine sees it dangling.
        owned = std::make_unique<ROOT_TimelineSheet>(request->Data(), "Level" + kind + "Timeline",
                                                     spreadsheetID + "/" + tab);
        shown = owned.get();
    } else {
        fail();
    }
    // Released after both outcomes, and only once the data has been read.
    request->Dispose();
}

engine::Routine ROOT_LevelLauncher::ReloadData(TimelinePlayer* timeline) {
    // Without a timeline given or current, neither of the first two branches applies and the
    // mode's gameplay data is reloaded.
    if (!timeline) timeline = CurrentTimeline();
    const bool connected = Mechanics::MechanicsConnector::IsMechanicConnected();
    // A copy, so the id stays the same for this reload even if the stored record changes during a
    // wait.
    const std::string storyDocument = _levelAdditionalInfo.storySpreadsheetID;
    if (timeline && timeline->IsOutro()) {
        co_await LoadOutroSheet(storyDocument, LevelName());
    } else if (timeline && timeline->IsIntro()) {
        co_await LoadIntroSheet(storyDocument, LevelName());
    } else if (Mechanics::ILevelManager* levelManager = connected ? Mechanics::MechanicsConnector::CurrentLevelManager() : nullptr) {
        co_await levelManager->ReloadData();
    }
    // Assets are reloaded last and in each case, after the sheets have been read again.
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) co_await assets->ReloadData();
}

bool ROOT_LevelLauncher::IntroSheetValid() const { return FUNCTIONS::IsSheetValid(_introSheet); }
bool ROOT_LevelLauncher::OutroSheetValid() const { return FUNCTIONS::IsSheetValid(_outroSheet); }

ROOT_ResourcesIdsBitMap ROOT_LevelLauncher::SoftFailPopupResources() const { return ROOT_ResourcesIds::Premium; }

TimelinePlayer* ROOT_LevelLauncher::AddTimeline(engine::GameObject* host) {
    return host ? TimelinePlayer::AddTo(*host) : nullptr;
}

// The shown pointers are cleared before the owned sheets are freed, so they never point at a
// destroyed sheet. A cutscene's sheet is only let go of, as it belongs to the main spreadsheet.
void ROOT_LevelLauncher::ClearSheets() {
    _introSheet = nullptr;
    _outroSheet = nullptr;
    _ownedIntroSheet.reset();
    _ownedOutroSheet.reset();
}

void ROOT_LevelLauncher::ResetStandaloneCutscene() {
    // Raised before the flag is cleared, so handlers that run during the call can still see that
    // the cutscene was standalone.
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnIsCutsceneStandaloneReset();
    _isCutsceneStandalone = false;
}

void ROOT_LevelLauncher::MarkSummarySeen() {
    ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay();
    // The cast gives null both without a gameplay and for one of another kind; in either case
    // nothing is marked.
    if (auto* core = dynamic_cast<Mechanics::BaseGameplayCore*>(gameplay)) core->SeenSummary = true;
}

// ---- actors, togglables ----

engine::Routine ROOT_LevelLauncher::ActorNamesValidate(engine::Ptr<engine::Component> actor) {
    // The name is read only at the end of the frame, which leaves the rest of the frame for it to
    // be set. The actor can be destroyed in that time, hence the check that follows.
    co_await engine::EndOfFrame{};
    if (!actor) co_return;
    const std::string name = actor->gameObject().name();
    // The lookup creates an empty slot for a new name. A slot whose actor has been destroyed also
    // reads as empty, so a new actor can take over the name.
    engine::Ptr<engine::Component>& registered = allActors[name];
    if (!registered) {
        registered = actor;
        _actorsInOrder.push_back(actor);
        co_return;
    }
    // The first live actor keeps the name. Registering the same actor again is silent; only a
    // different one is reported, and it is not added to the ordered list.
    if (registered.get() != actor.get()) ROOT_DebugManager::TimelineWarning("Duplicated Actor names on the scene", name);
}

// Lists the actors in the order they registered, which the name map alone does not give. Destroyed
// actors are left out, as is one whose present name no longer leads to it, for example after a
// rename.
std::vector<engine::Component*> ROOT_LevelLauncher::AllActorsList() const {
    std::vector<engine::Component*> actors;
    for (const engine::Ptr<engine::Component>& actor : _actorsInOrder) {
        if (!actor) continue;
        const auto found = allActors.find(actor->gameObject().name());
        if (found != allActors.end() && found->second.get() == actor.get()) actors.push_back(actor.get());
    }
    return actors;
}

// The map and the ordered list describe the same actors, so they are emptied together.
void ROOT_LevelLauncher::ClearAllActorsDictionary() {
    allActors.clear();
    _actorsInOrder.clear();
}

bool ROOT_LevelLauncher::IsActorTemplate(const std::string& actorName) const {
    // Looks only at the templates already held and, unlike GetActorTemplate, does not fetch them
    // from the assets manager.
    return ActorTemplates.count(FUNCTIONS::GetActorTemplateName(actorName)) > 0;
}

engine::GameObject* ROOT_LevelLauncher::GetActorTemplate(const std::string& actorName) {
    const std::string templateName = FUNCTIONS::GetActorTemplateName(actorName);
    auto found = ActorTemplates.find(templateName);
    if (found == ActorTemplates.end()) {
        // A miss replaces the whole map with the templates of the currently loaded content. That
        // invalidates the earlier iterator, so the search is repeated.
        if (const ROOT_AssetsManager* assets = Managers::AssetsManager()) ActorTemplates = assets->CurrentLoadedData().actors;
        found = ActorTemplates.find(templateName);
    }
    if (found == ActorTemplates.end()) {
        ROOT_DebugManager::Error("Could not find prefab for actor: " + actorName);
        return nullptr;
    }
    engine::GameObject* actorTemplate = found->second.get();
    // A template without the actor component, or one whose object is gone, is refused with an
    // error, so a non-null result can be spawned as an actor.
    if (actorTemplate && actorTemplate->getComponent<IPreloadableActor>()) return actorTemplate;
    ROOT_DebugManager::Error("Actor prefab: " + templateName + " does not have Actor component!");
    return nullptr;
}

void ROOT_LevelLauncher::RegisterTogglable(Togglable& togglable) {
    const std::string& name = togglable.gameObject().name();
    // A reference to the slot in the map, so assigning to it below registers the togglable. A slot
    // left by a destroyed togglable counts as free.
    engine::Ptr<Togglable>& registered = TogglableObjects[name];
    if (!registered) {
        registered = engine::Ptr<Togglable>(&togglable);
        return;
    }
    // Objects are compared, not components: a second togglable on the same object passes without a
    // warning. In both cases the first one stays registered.
    if (&registered->gameObject() != &togglable.gameObject()) {
        ROOT_DebugManager::WarningPrompt("TOGGLABLE: two togglables the same name " + name);
    }
}

void ROOT_LevelLauncher::RefreshTogglables() {
    // Entries of destroyed togglables go first. Init then runs on those already registered, before
    // the search below adds new ones.
    std::erase_if(TogglableObjects, [](const auto& entry) { return !entry.second; });
    InitTogglables();
    UsedTogglables.clear();
    for (Togglable* togglable : engine::findObjectsOfType<Togglable>()) RegisterTogglable(*togglable);
}

void ROOT_LevelLauncher::InitTogglables() {
    for (const auto& [name, togglable] : TogglableObjects) {
        if (togglable) togglable->Init();
    }
}

void ROOT_LevelLauncher::fields(engine::Fields& f) {
    f("levelID", levelID)("FromCutscenesViewer", FromCutscenesViewer);
}

ENGINE_REGISTER(Root, ROOT_LevelLauncher, engine::Component)

ROOT_LevelLauncher* Managers::LevelLauncher() {
    return Managers::Lookup<ROOT_LevelLauncher>();
}

}  // namespace Root
