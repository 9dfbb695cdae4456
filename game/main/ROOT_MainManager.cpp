/*
 * Starts the game from the base scene and keeps the state stack, sheets and level hierarchy it
 * runs on. start() runs StartUp, which adds the state machine, initialises the event and save
 * managers and starts the boot coroutine; that loads configs, then sheets and profile, then
 * initialises the other managers, as later steps read what earlier ones set. An exception in
 * either part ends in FailBoot, which records the message and asks the application to quit.
 * DebugData().Level steers the boot: when it is set, the splash is skipped and that level is
 * played at the end. Sheet reloads, pausing and the save on quit reuse the same members.
 */
#include "game/main/ROOT_MainManager.h"

#include <set>
#include <stdexcept>

#include "engine/base/app.h"
#include "engine/base/datetime.h"
#include "engine/core/layers.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/storage/prefs.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/main/DebugLevelState.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/managers/MainThreadActions.h"
#include "game/core/managers/Managers.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/main/SplashScreenState.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/core/states/StateManager.h"
#include "game/data/sheets/DictionarySheet.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/ROOT_SaveManager.h"
#include "game/data/sheets/SheetReader.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/launcher/ROOT_SummaryManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainManager, engine::Component)

namespace {

// The translation requests are tested only every 4th frame.
constexpr int LangSheetsPollFrames = 4;

// One value for the whole process, not one per component, so BootFailure() can still be read after
// the main manager that failed is gone.
std::optional<std::string>& bootFailure() {
    static std::optional<std::string> failure;
    return failure;
}

engine::Prefs& Store() { return engine::Prefs::instance(); }

// A manager of the fixed start-up order; a missing one is reported, as nothing else would show it.
template <class T>
void InitManager(T* manager, const char* name) {
    // Not fatal: the warning is logged and the start-up order goes on with the next manager.
    // InitConfigs, by contrast, throws when its manager is absent.
    if (!manager) {
        ROOT_DebugManager::Warn(std::string(name) + " is missing from the base scene; it is not initialised.");
        return;
    }
    manager->Init();
}

// Keeps the order of ids and any repeats in it: {"1_a", "1_b", "1_c"} against {"1_b"} gives
// {"1_a", "1_c"}. An empty result means every id was found.
std::vector<std::string> MissingFrom(const std::vector<std::string>& ids, const std::set<std::string>& others) {
    std::vector<std::string> missing;
    for (const std::string& id : ids) {
        if (!others.count(id)) missing.push_back(id);
    }
    return missing;
}

// The scene of a location number in the main manager's spreadsheet. The main manager is looked up at
// each call, so no lookup outlives it.
bool MainLocationScene(int locationNo, std::string& scene) {
    // Without a main manager or a loaded-in spreadsheet this returns false and leaves scene
    // untouched.
    const ROOT_MainManager* main = Managers::MainManager();
    const ROOT_MainSpreadSheet* sheet = main ? main->MainSpreadSheet() : nullptr;
    return sheet && sheet->LocationScene(locationNo, scene);
}

// For steps that cannot go on without the config. During the boot the exception travels up through
// the awaiting routines to RunBoot, which stops start-up with this message.
const ROOT_MainConfig& RequireConfig() {
    const ROOT_MainConfig* config = ROOT_MainManager::Config();
    if (!config) throw std::runtime_error("MainConfig not found!");
    return *config;
}

}  // namespace

ROOT_MainManager::ROOT_MainManager()
    : ReplaceSquareBracketsRegex(replaceTranslationPattern, engine::RegexOptions::IgnoreCase) {}

// The pointer comparison matters when two main managers overlap: if a newer one has already given
// the profile its own sheets, destroying this one must not clear them. The members are still alive
// in this body, so the comparison is valid.
ROOT_MainManager::~ROOT_MainManager() {
    // The profile reads the story from these sheets; they go with this component.
    if (mainSpreadSheet && ROOT_PlayerProfile::MainSpreadSheet() == mainSpreadSheet.get()) {
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
    }
}

void ROOT_MainManager::fields(engine::Fields& f) {
    f("mainThreadActions", mainThreadActions)("bootOnStart", bootOnStart);
}

// --- State machine ---

Root::StateManager* ROOT_MainManager::StateManager() const { return _stateManager.get(); }

// Null until StartUp has added the state machine, so callers that can run earlier have to check.
Root::TransitionInformation* ROOT_MainManager::TransitionInformation() const {
    const Root::StateManager* states = StateManager();
    return states ? states->TransitionInformation() : nullptr;
}

bool ROOT_MainManager::DuringSetOrPush() const {
    const Root::StateManager* states = StateManager();
    return states && states->DuringSetOrPush();
}

// Having a spreadsheet and having it loaded are tested separately; false covers both the time
// before the first load and a spreadsheet that does not report itself loaded.
bool ROOT_MainManager::MainSpreadSheetReady() const { return mainSpreadSheet && mainSpreadSheet->IsLoaded(); }

// --- Static state ---

const std::optional<std::string>& ROOT_MainManager::BootFailure() { return bootFailure(); }

// --- Manager queue ---

void ROOT_MainManager::AddManagerToInit(IManager* manager) {
    engine::Ptr<IManager> handle(manager);
    if (!handle) {
        ROOT_DebugManager::Warn("ROOT_MainManager.AddManagerToInit: only a live component can be queued; the manager is ignored.");
        return;
    }
    // Repeats are not filtered: a manager queued twice has its Init called twice.
    _managersToInit.push_back(handle);
}

void ROOT_MainManager::DrainManagersToInit() {
    if (_managersToInitDrained) return;
    // Set first, so an Init that reaches start-up again does not drain a second time.
    _managersToInitDrained = true;
    // The entry is taken off the queue before its Init runs, so an Init may queue further managers
    // and this same loop reaches them. With A and B queued and A adding C, the order is A, B, C.
    while (!_managersToInit.empty()) {
        engine::Ptr<IManager> next = _managersToInit.front();
        _managersToInit.pop_front();
        if (IManager* manager = next.get()) manager->Init();
    }
}

// --- First frame ---

// A new run's main manager: the failure of an earlier run in this process is no longer news.
void ROOT_MainManager::awake() {
    // Restricted to a manager that will boot: one made in code must not wipe the message of a real
    // run.
    if (bootOnStart) bootFailure().reset();
}

// This catch covers failures in StartUp itself; those of the boot coroutine are caught in RunBoot,
// since the coroutine goes on after start() has returned.
void ROOT_MainManager::start() {
    if (!bootOnStart) return;
    try {
        StartUp();
    } catch (const std::exception& failure) {
        FailBoot(failure.what());
    }
}

void ROOT_MainManager::StartUp() {
    InitializeMechanicsConnector();
    // Before any level loads: minigame pieces name their layer, and the popup's queries find it by name.
    engine::Layers::setName(ROOT_PlayerUIController::MINIGAME_MASK, "StoryPopup");
    // From here StateManager() is non-null, but the machine is initialised only by the first step
    // of BootRoutine, so no state may be pushed before that.
    _stateManager = gameObject().addComponent<Root::StateManager>();
    if (!engine::app::hasStoragePermission()) engine::app::requestStoragePermission();
    OriginalResolution = engine::Screen::currentResolution();
    IsLoadingScene = false;
    // The rest of the game reaches the main manager through this lookup. If it yields another
    // component or none, the boot would fill one object while others read from elsewhere, so
    // start-up stops here.
    if (Managers::MainManager() != this) {
        throw std::runtime_error("ROOT_MainManager is not set properly! Game will not start!");
    }
    // These two come ahead of the boot coroutine and are not repeated in InitManagers; a manager
    // added there can count on both having been handled.
    InitManager(Managers::EventManager(), "ROOT_EventManager");
    InitManager(Managers::SaveManager(), "ROOT_SaveManager");
    CsvEventLog::NameAfterStart(engine::DateTime::now());
    startRoutine(RunBoot());
}

void ROOT_MainManager::InitializeMechanicsConnector() { Mechanics::MechanicsConnector::Init(); }

engine::Routine ROOT_MainManager::RunBoot() {
    try {
        co_await BootRoutine();
    } catch (const std::exception& failure) {
        FailBoot(failure.what());
    }
}

// The message is stored before the quit is requested, so BootFailure() already gives the reason
// while the application is closing.
void ROOT_MainManager::FailBoot(const std::string& message) {
    bootFailure() = message;
    ROOT_DebugManager::ErrorPrompt("Start-up stopped: " + message);
    // Nothing can go on without a booted game; the run ends instead of idling on the splash screen.
    engine::app::requestQuit();
}

// --- Boot routine ---

engine::Routine ROOT_MainManager::BootRoutine() {
    StateManager()->Init();
    InitialDownloadDone = true;
    // Must precede ShowSplashScreens, which decides by DebugData().Level whether to push the
    // splash; a level restored later would start behind it.
    ContinueAfterRestart();
    co_await ShowSplashScreens();

    if (ROOT_ScenesManager* scenes = Managers::ScenesManager()) co_await scenes->LoadConfigScene();
    // The sheet steps below look up the language config, which lives in the config scene, and so
    // depend on this scene and its configs being in place.
    InitConfigs();
    co_await DropDebugStartOutsideDebugMode();

    if (ROOT_ScenesManager* scenes = Managers::ScenesManager()) co_await scenes->LoadSpawnedObjectsScene();
    co_await engine::NextFrame{};
    co_await PrepareSheets();

    // Placed after PrepareSheets so that each Init finds the sheets loaded, the level lists
    // checked and the player profile prepared.
    InitManagers();
    co_await ReloadTutorials();
    InitChapters();
    co_await CheckInternetConnection();
    InitNotifications();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnApplicationStarted();

    // Without a splash state (a debug start, or it has left) nothing is waited for.
    engine::WaitUntil splashShown{[this] { return SplashReportsOrGone(&SplashScreenState::AllSplashScreensShown); }};
    co_await splashShown;
    co_await PreGameLoadActions();
    // Set before a debug level is played, so code that runs during that level's load already sees
    // the game as loaded.
    GameLoaded = true;
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->ResetPopupDim();
    if (CONSTANTS::IF_DEBUG_MODE() && !DebugData().Level.empty()) co_await PlayDebugLevel();
}

// A level already chosen for debugging wins over the stored one. With the key at 1 and the name
// "3_Forest" stored, Level becomes "3_Forest" and the boot heads for that level. The name is then
// emptied, so the next start reads "" and runs normally even though the key is not reset here.
void ROOT_MainManager::ContinueAfterRestart() {
    if (!DebugData().Level.empty()) return;
    if (Store().getInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0) != 1) return;
    DebugData().Level = Store().getString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
    Store().setString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "");
}

engine::Routine ROOT_MainManager::ShowSplashScreens() {
    // The boot can call this twice, at its beginning and again from
    // DropDebugStartOutsideDebugMode. The second call happens only if this check ended the first
    // one, so a single splash state is pushed.
    if (!DebugData().Level.empty()) co_return;
    _splashScreenState = StateManager()->Push<SplashScreenState>(false);
    engine::WaitUntil assetsReady{[this] { return SplashReportsOrGone(&SplashScreenState::SplashAssetsReady); }};
    co_await assetsReady;
}

bool ROOT_MainManager::SplashReportsOrGone(bool (SplashScreenState::*flag)() const) const {
    // The handle is read afresh on each poll, so a splash state that leaves the stack during a
    // wait ends that wait instead of blocking the boot.
    const SplashScreenState* splash = _splashScreenState.get();
    return !splash || (splash->*flag)();
}

void ROOT_MainManager::InitConfigs() {
    ROOT_ConfigManager* configs = Managers::ConfigManager();
    if (!configs) throw std::runtime_error("ROOT_ConfigManager is missing from the base scene! Game will not start!");
    configs->Init();
}

engine::Routine ROOT_MainManager::DropDebugStartOutsideDebugMode() {
    if (DebugData().Level.empty() || CONSTANTS::IF_DEBUG_MODE()) co_return;
    ROOT_DebugManager::Warn("The debug start of \"" + DebugData().Level +
                            "\" is ignored outside debug mode; the game starts normally.");
    // Resetting the record has to come first: ShowSplashScreens returns at once while Level is
    // set, and the final step of BootRoutine would otherwise still see a debug start.
    DebugData() = Root::DebugData{};
    co_await ShowSplashScreens();
}

// --- Sheets ---

engine::Routine ROOT_MainManager::PrepareSheets() {
    // The order is a chain: the hierarchy is built from the navbar sheet, the validation compares
    // it with the story levels, and the level numbers come from the profile.
    co_await LoadMainSheets();
    RebuildLevelsHierarchy();
    // There is no time limit here; the boot stays at this point until the modes report their
    // spreadsheets loaded.
    engine::WaitUntil modesLoaded{&Mechanics::MechanicsConnector::AreMechanicsSpreadSheetsLoaded};
    co_await modesLoaded;

    // Throws when the story-levels sheet is absent, which is why that sheet is used without a null
    // check further down. It also stops a mismatch before a profile is prepared.
    ValidateSheets();
    // A profile that is already initialised is kept; preparing it again would select its slot a
    // second time.
    if (!Managers::IsPlayerProfileInitialized()) PreparePlayerProfile();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Looks the profile up after it was prepared; without one, each level gets the number -1.
    mainSpreadSheet->StoryLevelsSheet()->LoadLevelNumbers(
        [profile](const std::string& levelID) { return profile ? profile->GetLevelNumber(levelID, false) : -1; });
    co_await engine::NextFrame{};
    MainSheetsLoaded = true;
}

engine::Routine ROOT_MainManager::LoadMainSheets() {
    const ROOT_MainConfig& config = RequireConfig();
    // The flag changes nothing about the loading: it is reported, and the same sheets are then
    // read as with the flag off.
    if (config.onlineMode) {
        const std::string message = "Online mode is active in " + config.gameObject().name() +
                                    ", but ONLINE_SHEETS_ALLOWED directive is not defined! Game will try to find "
                                    "sheets on this device.";
        if (ROOT_DebugManager* debug = Managers::DebugManager()) {
            debug->LogSheetWarning("ALL SHEETS", message, "");
            debug->LogError(message);
        }
    }
    co_await LoadLangSheets();
    co_await LoadMainSpreadSheet();
}

engine::Routine ROOT_MainManager::LoadLangSheets() {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const LanguageConfig* languages = configs ? configs->LanguageConfig() : nullptr;
    if (!languages) {
        ROOT_DebugManager::Warn("LanguageConfig not found in the \"config\" scene; the game has no translations.");
        // Not an error for the boot: the language sheets stay as they were, null on a first load,
        // and start-up continues.
        co_return;
    }
    const std::string language = FUNCTIONS::GetLanguageName(CONSTANTS::LANGUAGE());
    // Both requests are made before the wait, so neither holds up the start of the other. The wait
    // tests them at frames 0, 4, 8 and so on; if the slower one finishes at frame 5, that is
    // noticed at frame 8.
    std::shared_ptr<CustomWebRequest> project = SheetReader::GetSheet(languages->langDocument, language, false, false, true);
    std::shared_ptr<CustomWebRequest> common =
        SheetReader::GetSheet(languages->commonLangDocument, language, false, false, true);
    while (!(project->IsDone() && common->IsDone())) co_await engine::WaitFrames{LangSheetsPollFrames};

    // Replaces the earlier sheet object, so a pointer taken from ProjectLangSheet() before a
    // language reload must not be kept across it. The same holds for the common sheet.
    _projectLangSheet =
        std::make_unique<DictionarySheet>(project->Data(), SheetReader::SheetName("LangDocument", language));
    _commonLangSheet =
        std::make_unique<DictionarySheet>(common->Data(), SheetReader::SheetName("CommonLangDocument", language));
    // Disposed only after both sheets have been built from the requests' data.
    project->Dispose();
    common->Dispose();
    if (ROOT_LangManager* lang = Managers::LangManager()) {
        lang->translations = _projectLangSheet->Rows();
        lang->commonTranslations = _commonLangSheet->Rows();
    }
}

engine::Routine ROOT_MainManager::LoadMainSpreadSheet() {
    // Loaded aside: the sheets in use stay whole until the new ones are complete.
    auto loading = std::make_unique<ROOT_MainSpreadSheet>(RequireConfig().MainSpreadSheetId());
    co_await loading->Load();
    // This destroys the previous spreadsheet while the profile still points at it. No co_await may
    // be put between here and SetStoryData, or another routine could read the old pointer.
    mainSpreadSheet = std::move(loading);
    ROOT_ScenesManager::SetMainLocationLookup(&MainLocationScene);
    ROOT_PlayerProfile::SetStoryData(mainSpreadSheet.get(), _levelsHierarchy.get());
}

// Has to follow each LoadMainSpreadSheet, as it does in the boot and in ReloadSheets; otherwise
// the hierarchy would still describe the previous navbar. Pointers from LevelsHierarchy() do not
// survive the call.
void ROOT_MainManager::RebuildLevelsHierarchy() {
    const ROOT_NavbarSheet* navbar = mainSpreadSheet ? mainSpreadSheet->NavbarSheet() : nullptr;
    if (!navbar) throw std::runtime_error("The navbar sheet could not be read! Game will not start!");
    _levelsHierarchy = std::make_unique<ROOT_LevelsHierarchy>(*navbar);
    ROOT_PlayerProfile::SetStoryData(mainSpreadSheet.get(), _levelsHierarchy.get());
}

void ROOT_MainManager::ValidateSheets() const {
    const ROOT_StoryLevelsSheet* story = mainSpreadSheet ? mainSpreadSheet->StoryLevelsSheet() : nullptr;
    if (!story || !_levelsHierarchy) throw std::runtime_error("Levels validation error.");
    const std::vector<std::string>& storyIds = story->LevelIds();
    std::vector<std::string> navbarIds;
    for (const auto& level : _levelsHierarchy->Levels()) navbarIds.push_back(level->id);

    const ROOT_MainConfig& config = RequireConfig();
    // Compared in both directions, ignoring order and repeats. With story levels {1_a, 1_b} and
    // navbar levels {1_a, 1_c}, missingInNavbar is {1_b} and missingInStory is {1_c}; both lists
    // are reported before the exception, so one run shows every difference.
    const std::vector<std::string> missingInNavbar =
        MissingFrom(storyIds, std::set<std::string>(navbarIds.begin(), navbarIds.end()));
    const std::vector<std::string> missingInStory =
        MissingFrom(navbarIds, std::set<std::string>(storyIds.begin(), storyIds.end()));
    ReportMissingLevels(config.StoryLevelsSheetName(), config.NavbarsSheetName(), missingInNavbar);
    ReportMissingLevels(config.NavbarsSheetName(), config.StoryLevelsSheetName(), missingInStory);
    if (!missingInNavbar.empty() || !missingInStory.empty()) throw std::runtime_error("Levels validation error.");
}

void ROOT_MainManager::ReportMissingLevels(const std::string& sheetName, const std::string& otherSheetName,
                                           const std::vector<std::string>& missing) const {
    if (missing.empty()) return;
    std::string ids;
    for (const std::string& id : missing) ids += id + " ";
    ROOT_DebugManager::ErrorPrompt("Not all levels in " + sheetName + " are in " + otherSheetName);
    ROOT_DebugManager::ErrorPrompt("Missing levels: " + ids);
}

// --- Profile and managers ---

bool ROOT_MainManager::IsIntroAvailable() const {
    // Without a cutscenes sheet the answer is no, and the profile then treats the intro as
    // watched.
    const CutscenesSpreadSheet* cutscenes = mainSpreadSheet ? mainSpreadSheet->CutscenesSpreadSheet() : nullptr;
    return cutscenes && cutscenes->IsIntroAvailable();
}

void ROOT_MainManager::PreparePlayerProfile() {
    // Creation is passed as a callback so that the virtual call picks a derived class's
    // CreateNewPlayerProfile.
    ROOT_PlayerProfile::PreparePlayerProfile(IsIntroAvailable(), [this] { CreateNewPlayerProfile(); });
}

void ROOT_MainManager::CreateNewPlayerProfile() { ROOT_PlayerProfile::CreateDefault(); }

void ROOT_MainManager::InitManagers() {
    InitManager(Managers::TimeManager(), "ROOT_TimeManager");
    InitManager(Managers::LanguageManager(), "ROOT_LanguageManager");
    InitManager(Managers::SummaryManager(), "ROOT_SummaryManager");
    InitManager(Managers::UIManager(), "ROOT_UIManager");
    InitManager(Managers::InputManager(), "ROOT_InputManager");
    InitManager(Managers::AudioManager(), "ROOT_AudioManager");
    InitManager(Managers::TutorialManager(), "ROOT_TutorialManager");
    InitManager(Managers::ResourcesManager(), "ROOT_ResourcesManager");
    InitManager(Managers::LevelLauncher(), "ROOT_LevelLauncher");
    // Drained after the fixed list, so queued managers can use the ones above. ManagersLoaded is
    // set once the queue is empty.
    DrainManagersToInit();
    ManagersLoaded = true;
}

engine::Routine ROOT_MainManager::ReloadTutorials() {
    engine::WaitWhile languageReloading{[] {
        const ROOT_LangManager* lang = Managers::LangManager();
        return lang && lang->isReloadingLanguage;
    }};
    // The tutorials are reset only after a running language reload has ended. Without a language
    // manager there is nothing to wait for.
    co_await languageReloading;
    if (ROOT_TutorialManager* tutorials = Managers::TutorialManager()) tutorials->ResetTutorials();
}

// This base step makes no check; it yields one frame and leaves the place in the boot order for a
// derived class to override.
engine::Routine ROOT_MainManager::CheckInternetConnection() { co_await engine::NextFrame{}; }

engine::Routine ROOT_MainManager::PreGameLoadActions() { co_await engine::NextFrame{}; }

// --- Debug start and reload ---

engine::Routine ROOT_MainManager::PlayDebugLevel() {
    const Root::DebugData& debug = DebugData();
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetCurrentDifficulty(debug.Difficulty);
    // The skip flags are set before the load, so they are in place when LoadLocation brings the
    // launcher into play.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->SetSkipIntro(debug.SkipIntro);
        launcher->SetSkipGameplay(debug.SkipGameplay);
        launcher->SetSkipOutro(debug.SkipOutro);
        launcher->ResetStandaloneCutscene();
    }
    co_await LoadLocation(debug.Level);
    // The state machine is looked up again after the load, which may have taken many frames, and
    // the level state is set only once the content is there.
    if (Root::StateManager* states = StateManager()) states->Set<DebugLevelState>(false);
}

void ROOT_MainManager::ReplayDebugLevel() {
    // The stack is emptied first, so the level does not start on top of its earlier state.
    // DebugData is left as it is, which makes the replay use the same level, difficulty and skip
    // flags.
    if (Root::StateManager* states = StateManager()) states->Clear();
    startRoutine(PlayDebugLevel());
}

engine::Routine ROOT_MainManager::ReloadSheets() {
    co_await LoadLangSheets();
    co_await LoadMainSpreadSheet();
    RebuildLevelsHierarchy();
    // The modes reload one after another, each awaited before the next; a mode without a model or
    // a main manager is passed over.
    for (Mechanics::MechanicsEnum key : Mechanics::MechanicsConnector::AvailableMechanicsKeys()) {
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(key);
        if (Mechanics::IMainManager* modeManager = model ? model->MainManager() : nullptr) {
            co_await modeManager->ReloadSheets();
        }
    }
    // Runs after the swap, so a mismatch is reported while the new sheets are already in use.
    ValidateSheets();
}

// --- Application pause, focus and quit ---

void ROOT_MainManager::onApplicationQuit() {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->ForcedSave(false);
}

void ROOT_MainManager::onApplicationFocus(bool hasFocus) {
    // Losing focus and being paused both lead to PauseGame, which keeps no record of earlier
    // calls; if the platform sends both, OnGamePaused is raised twice.
    if (!hasFocus) PauseGame();
}

void ROOT_MainManager::onApplicationPause(bool paused) {
    if (paused) PauseGame();
}

void ROOT_MainManager::PauseGame() {
    // In the editor, switching windows would otherwise pause the game all the time; during a
    // content load there is no settled level to pause.
    if (engine::app::platform().isEditor || IsLoadingScene) return;
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const Mechanics::IMainManager* modeManager = model ? model->MainManager() : nullptr;
    // A mode can veto the pause; when no mode is current or it has no manager, nothing objects and
    // the checks go on.
    if (modeManager && !modeManager->CanPauseGame()) return;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // An empty level id means no level is being played, so menus and the map do not raise the
    // pause event.
    if (!launcher || launcher->levelID.empty()) return;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnGamePaused();
}

// --- Delayed actions ---

engine::RoutineHandle ROOT_MainManager::DoActionWithDelay(std::function<void()> action, float delay) {
    // An unset action still waits out the delay: the handle runs until then.
    return invokeAfter(delay, [action = std::move(action)] {
        if (action) action();
    });
}

ROOT_MainManager* Managers::MainManager() {
    return Managers::Lookup<ROOT_MainManager>();
}

}  // namespace Root
