/*
 * Moves the game between its main states and loads the content a level needs. Simple moves set a
 * state on the state manager, sometimes after leaving a named mark in its transition information,
 * while a level first runs LoadLocation, which covers the screen, clears the old content, loads
 * the new and uncovers again. Two flags guard overlapping work: IsLoadingScene keeps the escape
 * quiet during a load, and the additional-scene flag admits one fade transition at a time.
 * Managers are looked up again at each use and checked for null, so a missing one usually skips
 * its step instead of stopping the sequence.
 */
#include <optional>
#include <string>

#include "engine/base/app.h"
#include "engine/base/numbers.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "engine/core/time.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/main/CollectiblesState.h"
#include "game/main/GameCreditsState.h"
#include "game/main/GameIntroState.h"
#include "game/main/GameOutroState.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/main/LevelState.h"
#include "game/main/MainMenuState.h"
#include "game/core/managers/Managers.h"
#include "game/main/MapState.h"
#include "game/main/StoryAchievementsState.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/SheetReader.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

namespace {

// LoadLocation passes this to the curtain and also waits this long before clearing anything, so
// both must use the same value or the old content would be torn down while still visible.
constexpr float ContentFadeSeconds = 0.5f;
constexpr double ContentLoadedDelaySeconds = 0.5;
// Where the platform's store shows an application by its package id.
constexpr const char* StorePageAddress = "https://play.google.com/store/apps/details?id=";

// Reached through the config manager, so it is null whenever that is missing, and callers have to
// check.
IPublishingManager* PublishingManager() {
    ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs ? configs->PublishingManager() : nullptr;
}

// The escape stops here while a content loads, an outside popup covers the game, an open popup takes it
// or the player names the first profile.
bool EscapeHandledElsewhere(bool loadingScene) {
    // The order of the tests matters, because the popup test further down also acts on the escape.
    // During a load or under an outside popup the game's own popups must not receive it.
    if (loadingScene) return true;
    const IPublishingManager* publishing = PublishingManager();
    if (publishing && publishing->IsShowingExternalPopup()) return true;
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui && ui->TryHandlingEscapeByOpenedPopups()) return true;
    const ROOT_TutorialManager* tutorials = Managers::TutorialManager();
    if (tutorials && tutorials->DuringTutorial()) return true;
    const ROOT_NewProfilePopup* newProfile = ui ? ui->NewProfilePopup() : nullptr;
    return newProfile && newProfile->editingFirstProfile;
}

// The engine's scale is set first and then read back for the time manager, so both hold the same
// number. With an active autoplay at speed 3 both get 3; with autoplay absent or inactive both get
// 1.
void SetGameTimeScale() {
    const ROOT_Autoplay* autoplay = Managers::Autoplay();
    const bool autoplaying = autoplay && autoplay->isActiveAndEnabled();
    engine::Time::setTimeScale(autoplaying ? autoplay->autoplayGameSpeed : 1.0);
    if (ROOT_TimeManager* time = Managers::TimeManager()) {
        time->TimeScaleDebugSet(static_cast<float>(engine::Time::timeScale()));
    }
}

// A missing UI manager or loading menu counts as ready, so the wait in LoadLocation cannot hang on
// a menu that does not exist. It also means that a false result proves the UI manager is there.
bool LoadingMenuReady() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return !ui || !ui->loadingMenu || ui->loadingMenu->Initialized();
}

ROOT_LoadingMenu* LoadingMenu() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->loadingMenu.get() : nullptr;
}

}  // namespace

void ROOT_MainManager::SetStateManager(Root::StateManager* stateManager) { _stateManager = stateManager; }

bool ROOT_MainManager::IsDuringMainMenu() const {
    const Root::StateManager* states = StateManager();
    return states && states->IsDuring<MainMenuState>();
}

bool ROOT_MainManager::IsDuringMainMap() const {
    const Root::StateManager* states = StateManager();
    return states && states->IsDuring<MapState>();
}

bool ROOT_MainManager::IsCutsceneStandaloneOutsideMainMenu() const {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher && launcher->IsCutsceneStandalone() && !IsDuringMainMenu();
}

// Facts are stored as floats under a name. A missing state manager, a missing fact and a value of
// 0 or less all answer false.
bool ROOT_MainManager::CameFromGameplay() const {
    const Root::StateManager* states = StateManager();
    Root::TransitionInformation* facts = states ? states->TransitionInformation() : nullptr;
    float value = 0;
    return facts && facts->TryGetInformation("cameFromGameplay", value) && value > 0;
}

void ROOT_MainManager::OnTransition() {
    if (Root::StateManager* states = StateManager()) states->OnTransition();
}

// Popups are closed even when the main menu is already current; only the state change is skipped
// then. LoadMap follows the same order but asks the state manager, not the UI, whether it is
// already there.
void ROOT_MainManager::LoadMainMenu() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui) ui->CloseOpenedPopups(false, true, false);
    if (ui && ui->IsCurrentMainMenu()) return;
    if (Root::StateManager* states = StateManager()) states->Set<MainMenuState>(false);
}

void ROOT_MainManager::LoadCollectibles(std::function<void()> additionalActions) {
    LoadAdditionalScene<CollectiblesState>(std::move(additionalActions), nullptr, false, 0.5f);
}

void ROOT_MainManager::LoadStoryAchievements() {
    LoadAdditionalScene<StoryAchievementsState>(nullptr, nullptr, false, 0.5f);
}

void ROOT_MainManager::LoadMap() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->CloseOpenedPopups(false, true, false);
    if (IsDuringMainMap()) return;
    if (Root::StateManager* states = StateManager()) states->Set<MapState>(false);
}

// Leaves a mark in the transition information for whoever handles a later transition. The callers
// add it before they set the new state, so it is already in place when that state takes over.
void ROOT_MainManager::AddReturnToMap() {
    Root::StateManager* states = StateManager();
    if (states && states->TransitionInformation()) states->TransitionInformation()->AddInformation("returnToMap", 1);
}

// Unlike the outro and the credits, which leave the return mark only when started during the map,
// the intro leaves it unconditionally.
void ROOT_MainManager::PlayGameIntro() {
    AddReturnToMap();
    if (Root::StateManager* states = StateManager()) states->Set<GameIntroState>(true);
}

void ROOT_MainManager::PlayGameOutro() {
    if (IsDuringMap()) AddReturnToMap();
    if (Root::StateManager* states = StateManager()) states->Set<GameOutroState>(true);
}

void ROOT_MainManager::PlayGameCredits(bool standalone) {
    if (IsDuringMap()) AddReturnToMap();
    // A standalone run keeps the launcher's standalone cutscene data; otherwise it is reset before
    // the credits state is set, so that nothing from an earlier cutscene carries over.
    if (!standalone) {
        if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->ResetStandaloneCutscene();
    }
    if (Root::StateManager* states = StateManager()) states->Set<GameCreditsState>(true);
}

// Claims the fade for the caller. Whoever gets true must make sure the function from
// EndingFadeTransition runs in the end, or later fades are refused for good.
bool ROOT_MainManager::TryBeginFadeTransition() {
    if (_transitionToAdditionalSceneActive) return false;
    _transitionToAdditionalSceneActive = true;
    return true;
}

// Wraps the caller's callback so that the claim is released after it. A fade requested from inside
// the callback is therefore still refused. The returned function keeps a pointer to this manager,
// which must outlive it.
std::function<void()> ROOT_MainManager::EndingFadeTransition(std::function<void()> callback) {
    return [this, callback = std::move(callback)] {
        if (callback) callback();
        ResetTransitionToAdditionalScene();
    };
}

// The wait lasts as long as the fade and happens even without a UI manager, so the timing for
// callers stays the same.
engine::Routine ROOT_MainManager::FadeOutFor(float duration) {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(duration, 1);
    co_await engine::WaitRealSeconds{duration};
}

void ROOT_MainManager::PopWithFadeOut(float duration, std::function<void()> prePopAction,
                                      std::function<void()> callback) {
    // A request made while another fade runs is dropped, not queued: neither its pre-pop action
    // nor its callback is called.
    if (!TryBeginFadeTransition()) return;
    startRoutine(PopWithFadeOutCo(duration, std::move(prePopAction), EndingFadeTransition(std::move(callback))));
}

engine::Routine ROOT_MainManager::PopWithFadeOutRoutine(float duration, std::function<void()> prePopAction,
                                                        std::function<void()> callback) {
    // When the claim fails the routine ends at once, so an awaiting caller continues without any
    // state having been popped.
    if (!TryBeginFadeTransition()) co_return;
    co_await PopWithFadeOutCo(duration, std::move(prePopAction), EndingFadeTransition(std::move(callback)));
}

// The pre-pop action runs once the fade time has passed and before the pop, while the old state is
// still in place; the callback runs after it. The callback is called even without a state manager,
// which is what releases the claim.
engine::Routine ROOT_MainManager::PopWithFadeOutCo(float duration, std::function<void()> prePopAction,
                                                   std::function<void()> callback) {
    co_await FadeOutFor(duration);
    if (prePopAction) prePopAction();
    if (Root::StateManager* states = StateManager()) states->Pop();
    if (callback) callback();
}

void ROOT_MainManager::EscapeContent() {
    // An open web view takes the back action whatever else is going on.
    if (IPublishingManager* publishing = PublishingManager(); publishing && publishing->IsOpenedWebView()) {
        publishing->CloseWebView();
        return;
    }
    if (EscapeHandledElsewhere(IsLoadingScene)) return;
    Root::StateManager* states = StateManager();
    if (!states || !states->TransitionInformation()) return;
    // The fact has to be stored before OnTransition, because that call is what makes the current
    // state react and look for it. It is added as single-read information, unlike the lasting
    // return mark.
    states->TransitionInformation()->AddSingleReadInformation("escapeClicked", 1);
    states->OnTransition();
}

// Difficulty and launcher settings are written before the load starts, since the load works from
// them. The input blocker may be shown after the start because ClearBeforeLoad, which hides it,
// runs only once the opening fade has been waited out.
void ROOT_MainManager::Play(const std::string& levelID, Difficulty difficulty, bool onSkipIntro) {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetCurrentDifficulty(difficulty);
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->SetSkipIntro(onSkipIntro);
        launcher->ResetStandaloneCutscene();
    }
    TryPlayLevel(levelID);
    // The next content clear lifts it again.
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Show();
}

void ROOT_MainManager::TryPlayLevel(const std::string& level) { startRoutine(PlayLevel(level)); }

void ROOT_MainManager::PlayCurrentLevel() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->ResetStandaloneCutscene();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) {
        ROOT_DebugManager::Error("PlayCurrentLevel: there is no player profile yet; nothing is played.");
        return;
    }
    TryPlayLevel(profile->CurrentLevel());
}

// Takes the id by value because the routine outlives the call that started it; a reference could
// dangle after the first wait. States are cleared before the load, and the level state is set only
// when the content is ready.
engine::Routine ROOT_MainManager::PlayLevel(std::string levelID) {
    if (Root::StateManager* states = StateManager()) states->Clear();
    co_await LoadLocation(levelID);
    if (Root::StateManager* states = StateManager()) states->Set<LevelState>(false);
}

// Differs from PlayLevel in that the states are not cleared and the level is pushed, so the state
// below stays for a later pop.
engine::Routine ROOT_MainManager::PushLevel(std::string levelID) {
    co_await LoadLocation(levelID);
    if (Root::StateManager* states = StateManager()) states->Push<LevelState>(false);
}

void ROOT_MainManager::ReplayContent() {
    // The running gameplay of the current mechanics is cleared first, for a debug level as well as
    // for a normal one.
    if (Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel()) {
        if (Mechanics::ILevelManager* levelManager = model->LevelManager()) levelManager->ClearCurrentGameplay();
    }
    if (!DebugData().Level.empty()) {
        ReplayDebugLevel();
        return;
    }
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // The content id is read here, before the routine gets to ClearBeforeLoad, which clears the
    // launcher.
    startRoutine(PlayLevel(launcher ? launcher->ContentID() : ""));
}

// Loads the content behind the curtain. The order is fixed: cover, clear the old content, update
// the launcher, prepare assets, announce the content, uncover. PlayLevel and PushLevel await it
// and enter the level state only afterwards.
engine::Routine ROOT_MainManager::LoadLocation(std::string contentID) {
    IsLoadingScene = true;
    if (ROOT_UIManager* ui = Managers::UIManager()) {
        ui->CloseAll();
        ui->FadeOut(ContentFadeSeconds, 1);
    }
    co_await engine::WaitRealSeconds{ContentFadeSeconds};

    if (ROOT_UIManager* ui = Managers::UIManager()) ui->UnlockCurtain();
    co_await ClearBeforeLoad(true);

    // The UI manager needs no null check here, since LoadingMenuReady answers true when it is
    // missing.
    if (!LoadingMenuReady()) Managers::UIManager()->ShowLoadingMenu();
    engine::WaitUntil loadingMenuReady{LoadingMenuReady};
    co_await loadingMenuReady;

    if (ROOT_LoadingMenu* loading = LoadingMenu()) loading->ShowLoadingVisuals();
    ClearBeforePlay();
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        // The second argument is true only when no debug level is set. The launcher's data is
        // updated before the assets for the same id are prepared.
        co_await launcher->UpdateData(contentID, DebugData().Level.empty());
    }
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) {
        co_await assets->PrepareAssetsForContent(contentID);
        // The actor templates come from the data just loaded, so they can be handed over only
        // after PrepareAssetsForContent has finished.
        if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->ActorTemplates = assets->CurrentLoadedData().actors;
    }

    if (ROOT_EventManager* events = Managers::EventManager()) events->OnContentLoaded(contentID);
    co_await engine::WaitSeconds{ContentLoadedDelaySeconds};

    if (ROOT_LoadingMenu* loading = LoadingMenu()) loading->HideLoadingVisuals();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(ContentFadeSeconds);
    // Cleared when the fade-in has been started, not when it has ended, so the escape works again
    // while the curtain is still lifting.
    IsLoadingScene = false;
}

// Drops what the previous content left behind, while the screen is covered. The spawned objects
// scene is unloaded and then loaded anew, so the next content starts with an empty one.
engine::Routine ROOT_MainManager::ClearBeforeLoad(bool withScenesUnload) {
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) assets->ClearAssets();
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->Clear(false);
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
    if (ROOT_InputManager* input = Managers::InputManager()) input->ClearTutorialBlocking();

    // Everything spawned for the previous content lives in that scene and goes with it.
    if (ROOT_ScenesManager* scenes = Managers::ScenesManager()) co_await scenes->UnloadSpawnedObjectsScene();
    if (ROOT_ScenesManager* scenes = Managers::ScenesManager()) co_await scenes->LoadSpawnedObjectsScene();
    if (withScenesUnload) {
        if (ROOT_ScenesManager* scenes = Managers::ScenesManager()) {
            co_await scenes->UnloadCurrentTemporaryScenesRoutine();
        }
    }
    // Bundles are released after the scenes that may use their assets are gone.
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) assets->UnloadAssetBundles();

    if (ROOT_UIManager* ui = Managers::UIManager()) {
        ui->ClearBeforeLoad();
        ui->HideMenus();
        ui->OnLoadGameContent();
    }
    // Comes last, when the references to the old content have been dropped and there is the most
    // to collect.
    engine::app::collectGarbage();
}

// Resets what play itself changes: timeline, popups, time and score handling. The time flags are
// cleared before the scale is set, so the new scale is the last word.
void ROOT_MainManager::ClearBeforePlay() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->ForceTimelineFinish();
        launcher->Cleanup();
    }
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->CloseOpenedPopups(false, true, true);
    if (ROOT_TimeManager* time = Managers::TimeManager()) time->ClearTimeFlags();
    SetGameTimeScale();
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetHandledScoreForLevel(false);
}

// Finds the content's scene and then that scene's row in the locations sheet. The row counts when
// its type is "ML" or when its gameplay document is blank, so a document of two spaces with
// another type still gives true. An unknown scene or a missing sheet gives false.
bool ROOT_MainManager::IsLevelML(const std::string& levelId) const {
    const ROOT_ScenesManager* scenes = Managers::ScenesManager();
    const std::string scene = scenes ? scenes->GetSceneForContent(levelId) : "";
    const LocationsSheet* locations = mainSpreadSheet ? mainSpreadSheet->LocationsSheet() : nullptr;
    if (scene.empty() || !locations) return false;
    const auto row = locations->Rows().find(scene);
    if (row == locations->Rows().end()) return false;
    if (row->second.type == "ML") return true;
    return engine::trim(row->second.gameplayDocument).empty();
}

// Joins number and name with an underscore: 3 and "Harbor" give "3_Harbor". Location 0 is valid; a
// negative number or an empty name yields no id.
std::string ROOT_MainManager::MergeLevelID(int locationNo, const std::string& levelName) {
    if (locationNo < 0 || levelName.empty()) return "";
    return std::to_string(locationNo) + "_" + levelName;
}

bool ROOT_MainManager::TryReplaceByRegex(const std::string& value, const engine::Regex& regex,
                                         std::string& foundMatch, std::string& valueToReplace) const {
    // Both results are cleared before the search, so they are empty on failure. For the same
    // reason neither may be the string passed as value.
    foundMatch.clear();
    valueToReplace.clear();
    const std::optional<engine::RegexMatch> match = regex.search(value);
    if (!match) return false;
    // The expression needs a first group. With \{(\w+)\} on "Hi {bob}!" the match found is "bob"
    // and the text to replace is "{bob}".
    foundMatch = match->group(1).text;
    valueToReplace = match->text();
    return true;
}

std::string ROOT_MainManager::TryReplaceActorName(const std::string& value) const {
    return FUNCTIONS::TryReplaceActorName(value);
}

std::string ROOT_MainManager::GetReplacementById(const std::string& /*foundMatch*/) const { return DEFAULT_CHARACTER; }

void ROOT_MainManager::OpenApplicationStore() {
    engine::app::openUrl(std::string(StorePageAddress) + engine::app::platform().packageIdentifier);
}

void ROOT_MainManager::ShowUpdateDialog() {
    // Without the popup nothing is shown. The texts are translated on each call, so a reopened
    // dialog follows the current language.
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->confirmationPopup.get() : nullptr;
    if (!popup) return;
    // Confirming shows the dialog again: it cannot be left.
    popup->Open(
        [this] {
            OpenApplicationStore();
            ShowUpdateDialog();
        },
        ROOT_LangManager::Translate("ui_app_update_title"), ROOT_LangManager::Translate("ui_app_update_message"), ROOT_LangManager::Translate("ui_app_update_yes"),
        std::nullopt, true, true, false);
}

// Read with invariant rules: the game never depends on the process locale.
float ROOT_MainManager::GetBundleNumberFromGameVersion(const std::string& versionString) {
    // Takes the text between the first "(" and the next ")". In "1.2.3 (45)" they stand at 6 and
    // 9, so two characters from 7 are read and give 45. A version without such a pair gives 0.
    const size_t open = versionString.find('(');
    if (open == std::string::npos) return 0;
    const size_t close = versionString.find(')', open + 1);
    if (close == std::string::npos) return 0;
    return engine::parseFloat32InvariantOr0(std::string_view(versionString).substr(open + 1, close - open - 1));
}

}  // namespace Root
