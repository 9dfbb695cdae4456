/*
 * Runs the in-game debug tools: keyboard shortcuts, panel toggles, reload and rewind of the
 * playing timeline, jumps to intro, gameplay or outro, and forced level completion. Init
 * subscribes to level events and fills the shortcut list, which update then checks each frame. A
 * reload or rewind stores a timeline type and a target block, starts a routine that brings the
 * launcher back to the matching state, and leaves the skip pending until a timeline of that type
 * starts or is found current. The value -1 in both fields means nothing is pending. State routines
 * finish through EndDebugAction, which clears the busy flags that hold update back.
 */
#include "game/main/ROOT_DebugTools.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/sheets/LevelSheetHelpers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/modes/IDebugManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/debug/AspectCommonFrame.h"
#include "game/ui/manager/PersistentReferences.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/main/ROOT_CommonDebugPanel.h"
#include "game/main/ROOT_MainManager.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/story/debug/AnimationViewer.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/controls/InputField.h"
#include "game/ui/debug/ROOT_FixedSizeCanvas.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DebugTools, engine::Component)

namespace {

// The viewer's own key; the other shortcuts need a hidden viewer.
const std::string kAnimationViewerKey = "V";

// The timeline that plays now.
ROOT_Timeline* currentTimeline() {
    // Looked up afresh on each call, because the launcher moves from timeline to timeline. Null
    // when there is no launcher, so callers must test the result.
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher ? ROOT_Timeline::Of(launcher->CurrentTimeline()) : nullptr;
}

bool isContentPlaying() {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher && launcher->IsPlayingContent();
}

void flipActive(engine::GameObject* object) {
    if (object) object->setActive(!object->activeSelf());
}

ROOT_FixedSizeCanvas* fixedSizeCanvas() {
    ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    return canvases ? canvases->fixedSizeCanvas.get() : nullptr;
}

void unlockCurtain() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->UnlockCurtain();
}

// Runs the setter on the launcher, or does nothing without one. The lookup is repeated per call,
// so routines can use it after a co_await without holding a launcher pointer across the
// suspension.
template <class Setter>
void onLauncher(Setter set) {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) set(*launcher);
}

void setDebugTimeScale(float value) {
    if (ROOT_TimeManager* time = Managers::TimeManager()) time->TimeScaleDebugSet(value);
}

void multiplyDebugTimeScale(float value) {
    if (ROOT_TimeManager* time = Managers::TimeManager()) time->TimeScaleDebugMultiply(value);
}

}  // namespace

void ROOT_DebugTools::fields(engine::Fields& f) {
    f("animationViewerTemplate", animationViewerTemplate);
}

// --- Set-up ---

void ROOT_DebugTools::Init() {
    // Call this once per component: a second run would subscribe the handlers again, report the
    // built-in keys as already registered and create another viewer.
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(events->ContentLoaded.subscribe(this, &ROOT_DebugTools::OnContentLoaded));
        _subscriptions.push_back(events->TimelineStarted.subscribe(this, &ROOT_DebugTools::OnTimelineStarted));
        _subscriptions.push_back(events->LevelStateSkipped.subscribe(this, &ROOT_DebugTools::OnLevelStateSkipped));
        _subscriptions.push_back(events->LevelFinished.subscribe(this, &ROOT_DebugTools::OnLevelFinished));
    }
    RegisterShortcuts();
    const engine::GameObject* viewerTemplate = animationViewerTemplate.get();
    // Without a template no viewer exists, and RunPressedShortcuts then lets no key through but
    // the viewer's own, which has nothing to toggle.
    if (!viewerTemplate) return;
    ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    engine::GameObject* viewer =
        engine::instantiate(*viewerTemplate, canvases ? canvases->toolsCanvas.get() : nullptr);
    if (!viewer) return;
    viewer->setName("AnimationViewer");
    _animationViewer = viewer;
}

// F9 and F11 set a fixed time scale, while F10 and F12 pass a factor to the time manager. The
// intro, gameplay and outro jumps are routines, so they go through startRoutine and continue over
// later frames.
void ROOT_DebugTools::RegisterShortcuts() {
    AddDebugShortcut("L", [this] { _showLevels = !_showLevels; });
    AddDebugShortcut("F8", [this] { ToggleSceneFrame(); });
    AddDebugShortcut("F9", [] { setDebugTimeScale(0); });
    AddDebugShortcut("F10", [] { multiplyDebugTimeScale(0.5f); });
    AddDebugShortcut("F11", [] { setDebugTimeScale(1); });
    AddDebugShortcut("F12", [] { multiplyDebugTimeScale(2); });
    AddDebugShortcut("D", [this] { TurnDebugControl(); });
    AddDebugShortcut("T", [this] { TurnLevelControl(); });
    AddDebugShortcut("BackQuote", [] {
        if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->ShowDebugScreen(true);
    });
    AddDebugShortcut("A", [] {
        if (ROOT_Autoplay* autoplay = Managers::Autoplay()) autoplay->ToggleAutoplay();
    });
    AddDebugShortcut(kAnimationViewerKey, [this] { ToggleAnimationViewer(); });
    AddDebugShortcut("K", [this] { ToggleAspectCommonFrame(); });
    AddDebugShortcut("G", [this] { ToggleGridView(); });
    AddDebugShortcut("M", [this] { StartReloadMainSheets(); });
    AddDebugShortcut("F", [this] { ForceLevelFinish(); });
    AddDebugShortcut("I", [this] { startRoutine(GoToIntroAction()); });
    AddDebugShortcut("P", [this] { startRoutine(GoToGameplayAction()); });
    AddDebugShortcut("O", [this] { startRoutine(GoToOutroAction()); });
}

void ROOT_DebugTools::AddDebugShortcut(const std::string& keyCode, std::function<void()> action) {
    // The first registration of a key wins. A later one with the same string, say a second "F", is
    // reported and dropped, so its action never runs. The comparison is exact and case-sensitive.
    const bool registered = std::any_of(_debugShortcuts.begin(), _debugShortcuts.end(),
                                        [&](const auto& shortcut) { return shortcut.first == keyCode; });
    if (registered) {
        ROOT_DebugManager::Error(keyCode + " key is already registered to another action!");
        return;
    }
    _debugShortcuts.emplace_back(keyCode, std::move(action));
}

std::vector<std::string> ROOT_DebugTools::DebugShortcutKeys() const {
    std::vector<std::string> keys;
    for (const auto& shortcut : _debugShortcuts) keys.push_back(shortcut.first);
    return keys;
}

engine::GameObject* ROOT_DebugTools::CommonDebugPanel() {
    engine::GameObject* panel = nullptr;
    if (const ROOT_DebugManager* debug = Managers::DebugManager()) debug->TryGetCommonDebugPanel(panel);
    return panel;
}

engine::GameObject* ROOT_DebugTools::LevelDebugPanel() {
    engine::GameObject* panel = nullptr;
    if (const ROOT_DebugManager* debug = Managers::DebugManager()) debug->TryGetLevelDebugPanel(panel);
    return panel;
}

void ROOT_DebugTools::ClearLogs() {
    if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->ClearLogs();
}

bool ROOT_DebugTools::AreDebugActionsAvailable() const {
    const ROOT_UIManager* ui = Managers::UIManager();
    // A missing UI manager or loading menu counts as available; a visible loading menu is the one
    // thing that blocks.
    const ROOT_LoadingMenu* loading = ui ? ui->loadingMenu.get() : nullptr;
    return !(loading && loading->Visible());
}

// --- Per frame ---

void ROOT_DebugTools::update() {
    // While _reloading is set, nothing here runs, so the pending skip is not spent on the timeline
    // that is about to be replaced. OnTimelineStarted or EndDebugAction clears the flag.
    if (!_debugMode || _reloading) return;
    ApplyPendingSkip();
    if (AreDebugActionsAvailable()) RunPressedShortcuts();
    // Kept outside the availability check, so the touch gesture also responds while the loading
    // menu is visible.
    CheckThreeFingerTouch();
}

// Catches a skip that OnTimelineStarted has not used, once a timeline of the awaited type is
// current. Both fields go back to -1 afterwards, otherwise the same skip would be applied again on
// the next frame.
void ROOT_DebugTools::ApplyPendingSkip() {
    ROOT_Timeline* timeline = currentTimeline();
    if (!timeline || static_cast<int>(timeline->type) != _reloadTimelineType || _autoSkip < 0) return;
    timeline->MultiSkip(_autoSkip, true);
    _autoSkip = -1;
    _reloadTimelineType = -1;
}

void ROOT_DebugTools::RunPressedShortcuts() {
    const ROOT_InputManager* input = Managers::InputManager();
    if (!input || input->InputFieldTakesInput()) return;
    // Letters typed into a text field (the viewer's filter) are no shortcuts.
    if (const InputField* field = input->activeInputField.get(); field && field->isTakingInput()) return;
    // A shortcut may register more shortcuts: run over the list as the frame found it.
    const auto shortcuts = _debugShortcuts;
    for (const auto& [key, action] : shortcuts) {
        // Keys the input manager was handed, and the keyboard's own.
        if (!input->GetKeyDown(key) && !engine::Input::getKeyDown(key)) continue;
        // The viewer's key always works; the others only while a viewer exists and is hidden.
        const engine::GameObject* viewer = _animationViewer.get();
        // Evaluated inside the loop because an earlier action in the same frame may have shown or
        // hidden the viewer, which decides whether the remaining keys count.
        const bool viewerHidden = viewer && !viewer->activeSelf();
        if (key != kAnimationViewerKey && !viewerHidden) continue;
        if (action) action();
    }
}

void ROOT_DebugTools::CheckThreeFingerTouch() {
    const ROOT_InputManager* input = Managers::InputManager();
    const int touchCount = input ? input->TouchCount() : 0;
    // Reacts to the change to three fingers, not to the touch being held: counts of 2, 3, 3, 2, 3
    // over five frames toggle the panel twice. The previous count must be stored after this test.
    if (touchCount == 3 && _previousTouchCount != 3) TurnDebugControl();
    _previousTouchCount = touchCount;
}

// --- Event handlers ---

void ROOT_DebugTools::OnContentLoaded(const std::string& /*levelID*/) {
    _debugMode = CONSTANTS::IF_DEBUG_MODE();
}

// Completes a reload or rewind when the awaited timeline starts. A timeline of another type
// returns early and leaves the request pending.
void ROOT_DebugTools::OnTimelineStarted(TimelinePlayer* player) {
    ROOT_Timeline* timeline = ROOT_Timeline::Of(player);
    _debugMode = CONSTANTS::IF_DEBUG_MODE();
    if (!_debugMode || !timeline || static_cast<int>(timeline->type) != _reloadTimelineType) return;
    // Forced completion comes before the skip, so the mode's hooks have run by the time the
    // timeline moves to its target block.
    if (_forceCompleted) ForceComplete();
    if (_autoSkip < 0) return;
    // The second argument is true after Rewind, which sets _pauseAfterReload.
    timeline->MultiSkip(_autoSkip, _pauseAfterReload);
    _autoSkip = -1;
    _reloadTimelineType = -1;
    _reloading = false;
    _pauseAfterReload = false;
}

void ROOT_DebugTools::OnLevelStateSkipped(bool isGameplay, bool /*levelWithCutscenes*/) {
    if (isGameplay) ForceComplete();
}

void ROOT_DebugTools::OnLevelFinished(const std::string& /*levelID*/) {
    _isShowingStoryGrid = false;
    _isShowingPathwayGrid = false;
}

// --- Panels and overlays ---

void ROOT_DebugTools::TurnDebugControl() {
    // A panel object with the component is switched through Toggle, so its own show and hide logic
    // runs. An object without it just has its active state flipped, and a null object is ignored.
    engine::GameObject* object = CommonDebugPanel();
    if (ROOT_CommonDebugPanel* panel = object ? object->getComponent<ROOT_CommonDebugPanel>() : nullptr) {
        panel->Toggle();
        return;
    }
    flipActive(object);
}

void ROOT_DebugTools::TurnLevelControl() {
    engine::GameObject* object = CommonDebugPanel();
    const ROOT_CommonDebugPanel* panel = object ? object->getComponent<ROOT_CommonDebugPanel>() : nullptr;
    engine::Button* button = panel ? panel->timelineDebugPanelButton.get() : nullptr;
    if (!button) return;
    // Presses the common panel's button instead of activating the level panel directly, so the
    // button's click handling runs as it does for a real click. The layout is then rebuilt at once
    // rather than left for a later pass.
    button->press();
    engine::GameObject* level = LevelDebugPanel();
    engine::RectTransform* rect = level ? engine::rectTransformOf(*level) : nullptr;
    if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

void ROOT_DebugTools::ToggleAnimationViewer() {
    engine::GameObject* object = _animationViewer.get();
    Root::AnimationViewer* viewer = object ? object->getComponent<Root::AnimationViewer>() : nullptr;
    if (!viewer) return;
    if (object->activeSelf()) {
        viewer->Hide();
    } else {
        viewer->Show();
    }
}

void ROOT_DebugTools::ToggleSceneFrame() {
    if (ROOT_FixedSizeCanvas* canvas = fixedSizeCanvas()) flipActive(canvas->minSceneFrame.get());
}

void ROOT_DebugTools::ToggleAspectCommonFrame() {
    ROOT_FixedSizeCanvas* canvas = fixedSizeCanvas();
    if (AspectCommonFrame* frame = canvas ? canvas->AspectCommonFrame() : nullptr) frame->ToggleDisplay();
}

// Steps through three states: no grid, story grid, story and pathway grids, then none again. The
// fourth press therefore shows the same as the first. OnLevelFinished returns to the state without
// grids.
void ROOT_DebugTools::ToggleGridView() {
    if (!AreDebugActionsAvailable() || !isContentPlaying()) return;
    if (!_isShowingStoryGrid) {
        _isShowingStoryGrid = true;
        return;
    }
    if (!_isShowingPathwayGrid) {
        _isShowingPathwayGrid = true;
        return;
    }
    _isShowingStoryGrid = false;
    _isShowingPathwayGrid = false;
}

// --- Reload, rewind and skip ---

void ROOT_DebugTools::Reload() {
    // Offset 0 without restart aims at the block that is playing now. A null timeline is turned
    // away by the overload.
    Reload(currentTimeline(), 0, false, false);
}

void ROOT_DebugTools::Reload(ROOT_Timeline* timeline, int offset, bool restart, bool forceComplete) {
    // Refused before the dim shows: nothing would hide it again.
    if (!timeline || IsReloadUnderway()) return;
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui) ui->ShowLoadingDimOnTop();
    _reloadTimelineType = static_cast<int>(timeline->type);
    // The target block never goes below 0: from block 5 an offset of 2 gives 3, and from block 1
    // an offset of 3 gives 0. A restart always aims at block 0.
    _autoSkip = restart ? 0 : std::max(0, timeline->CurrentBlockIndex() - offset);
    _isReloading = true;
    _forceCompleted = forceComplete;
    // A restart leaves update running, whereas a reload to a block stops it until the timeline
    // starts or the state routine ends.
    _reloading = !restart;
    if (Mechanics::IDebugManager* hooks = ModeDebugHooks()) hooks->OnReload();
    ClearLogs();
    startRoutine(ReloadRoutine(_reloadTimelineType));
}

engine::Routine ROOT_DebugTools::ReloadRoutine(int timelineType) {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        const std::string contentID = launcher->ContentID();
        // The launcher's data must be refreshed before the state is loaded again, hence the wait.
        // The second argument is false for debug levels.
        co_await launcher->UpdateData(contentID, !LevelSheetHelpers::IsDebugLevel(contentID));
    }
    // The dim shown by Reload is hidden in this callback, which EndDebugAction runs after the
    // state load has been requested. A path that skipped the callback would leave the dim on
    // screen.
    GoToProperState(timelineType, [] {
        if (ROOT_UIManager* ui = Managers::UIManager()) ui->HideLoadingDim();
    });
}

// Goes back by steps blocks without refreshing the launcher's data or showing the dim, unlike
// Reload.
void ROOT_DebugTools::Rewind(ROOT_Timeline* timeline, int steps) {
    if (!timeline || IsReloadUnderway()) return;
    _reloadTimelineType = static_cast<int>(timeline->type);
    // Read before ResetTimeline, so that the steps count back from where playback stood. From
    // block 4, 3 steps give block 1.
    _autoSkip = std::max(0, timeline->CurrentBlockIndex() - steps);
    timeline->ResetTimeline();
    _reloading = true;
    _pauseAfterReload = true;
    ClearLogs();
    Mechanics::IDebugManager* hooks = ModeDebugHooks();
    if (hooks && isContentPlaying()) hooks->OnRewind();
    GoToProperState(_reloadTimelineType, nullptr);
}

void ROOT_DebugTools::Skip(ROOT_Timeline* timeline, int steps) {
    if (timeline) timeline->MultiSkip(steps, true);
    // Cancels any pending reload skip, even when the timeline is null, so that a later timeline
    // start does not jump again.
    _reloadTimelineType = -1;
    _autoSkip = -1;
}

// Takes the type as an int because the pending field also holds -1. That value, like any other
// outside the three cases, ends in the exception.
void ROOT_DebugTools::GoToProperState(int timelineType, std::function<void()> callback) {
    switch (static_cast<ROOT_Timeline::TimelineType>(timelineType)) {
    case ROOT_Timeline::TimelineType::Outro: startRoutine(GoToOutroAction(std::move(callback))); return;
    case ROOT_Timeline::TimelineType::Gameplay: startRoutine(GoToGameplayAction(std::move(callback))); return;
    case ROOT_Timeline::TimelineType::Intro: startRoutine(GoToIntroAction(std::move(callback))); return;
    }
    throw std::invalid_argument("Unknown timeline type!");
}

// The callback is taken by value so that it lives in the routine across the suspension. The
// current state is left and cleared first, and the intro loads a frame later.
engine::Routine ROOT_DebugTools::GoToIntroAction(std::function<void()> callback) {
    CONSTANTS::RUN_METHOD_FROM_DEBUG = true;
    onLauncher([](ROOT_LevelLauncher& launcher) { launcher.LeaveStateAndClear(true); });
    co_await engine::NextFrame{};
    onLauncher([](ROOT_LevelLauncher& launcher) { launcher.SetSkipIntro(false); });
    unlockCurtain();
    onLauncher([](ROOT_LevelLauncher& launcher) { launcher.LoadIntroState(); });
    EndDebugAction(callback);
}

engine::Routine ROOT_DebugTools::GoToGameplayAction(std::function<void()> callback) {
    CONSTANTS::RUN_METHOD_FROM_DEBUG = true;
    // The skip flag stays on while data is prepared and the level manager reloads. It must be off
    // again before LoadGameplayState, or the state would load with gameplay still marked to be
    // skipped.
    onLauncher([](ROOT_LevelLauncher& launcher) { launcher.SetSkipGameplay(true); });
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) co_await launcher->PrepareDataForGameplay();
    co_await engine::NextFrame{};
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) {
        co_await levelManager->ReloadData();
    }
    onLauncher([](ROOT_LevelLauncher& launcher) { launcher.SetSkipGameplay(false); });
    unlockCurtain();
    onLauncher([](ROOT_LevelLauncher& launcher) { launcher.LoadGameplayState(); });
    EndDebugAction(callback);
}

engine::Routine ROOT_DebugTools::GoToOutroAction(std::function<void()> callback) {
    CONSTANTS::RUN_METHOD_FROM_DEBUG = true;
    // The outro follows a finished level, so completion is forced before its data is prepared.
    // This also clears _forceCompleted, so a timeline start that comes later does not complete the
    // level a second time.
    ForceComplete();
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) co_await launcher->PrepareDataForOutro(true);
    co_await engine::NextFrame{};
    onLauncher([](ROOT_LevelLauncher& launcher) {
        launcher.SetSkipOutro(false);
        launcher.ForceOutro();
    });
    unlockCurtain();
    onLauncher([](ROOT_LevelLauncher& launcher) { launcher.LoadOutroState(); });
    EndDebugAction(callback);
}

// Shared last step of the three state routines. The callback runs while the flags are still set;
// clearing them lets update work again.
void ROOT_DebugTools::EndDebugAction(const std::function<void()>& callback) {
    if (callback) callback();
    CONSTANTS::RUN_METHOD_FROM_DEBUG = false;
    _isReloading = false;
    _reloading = false;
}

// --- Completing levels ---

Mechanics::IDebugManager* ROOT_DebugTools::ModeDebugHooks() const {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->DebugManager() : nullptr;
}

// The flag is true while the hooks run and false afterwards, which also uses up a request stored
// by Reload. OnForceComplete reaches the mode before CompleteLevelEvent.
void ROOT_DebugTools::ForceComplete() {
    _forceCompleted = true;
    if (Mechanics::IDebugManager* hooks = ModeDebugHooks()) hooks->OnForceComplete();
    CompleteLevel();
    _forceCompleted = false;
}

void ROOT_DebugTools::CompleteLevel() {
    if (Mechanics::IDebugManager* hooks = ModeDebugHooks()) hooks->CompleteLevelEvent();
}

void ROOT_DebugTools::ForceLevelFinish() {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher || !launcher->IsPlayingContent()) return;
    // Taken before the skip moves the level on.
    ROOT_Timeline* timeline = currentTimeline();
    const bool outroPlaying = timeline && timeline->IsOutro();
    launcher->SkipCurrentTimeline(false, true);
    if (Mechanics::IDebugManager* hooks = ModeDebugHooks()) hooks->OnDebugFinish();
    // With the outro already playing, gameplay is behind the player and skipping the timeline was
    // enough. From intro or gameplay, both the gameplay completion and the outro skip still have
    // to be carried out.
    if (!outroPlaying) {
        launcher->SetSkipGameplay(true);
        launcher->DoGameplayComplete();
        launcher->DoOutroSkip();
    }
    // Done before LoadClearState, while the launcher's level ID and the timeline taken earlier
    // still belong to the level being finished.
    SetLevelCutscenesAsWatched(launcher->levelID, timeline);
    launcher->LoadClearState();
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
}

// Records intro and outro through one timeline object by changing its type for each call. The type
// is left at Outro, so callers that need the real one must read it beforehand, as ForceLevelFinish
// does.
void ROOT_DebugTools::SetLevelCutscenesAsWatched(const std::string& levelID, ROOT_Timeline* timeline) {
    if (!timeline) return;
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    for (ROOT_Timeline::TimelineType type : {ROOT_Timeline::TimelineType::Intro, ROOT_Timeline::TimelineType::Outro}) {
        timeline->type = type;
        if (profile) profile->SetCutsceneAsWatched(levelID, timeline, CONSTANTS::CUTSCENE_SKIPPED, 1);
    }
}

// --- Sheets and switches ---

void ROOT_DebugTools::SwitchContinueOnRestart() {
    engine::Prefs& prefs = engine::Prefs::instance();
    // A key that was never stored reads as 0, so the first call switches the setting on. Any value
    // but 1 counts as off.
    const bool wasOn = prefs.getInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0) == 1;
    prefs.setInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, wasOn ? 0 : 1);
    prefs.save();
}

void ROOT_DebugTools::StartReloadMainSheets() { startRoutine(ReloadMainSheets()); }

engine::Routine ROOT_DebugTools::ReloadMainSheets() {
    ClearLogs();
    if (ROOT_MainManager* main = Managers::MainManager()) {
        co_await main->ReloadSheets();
        // Looked up again after the wait instead of reusing the earlier pointer, since reloading
        // may have replaced or removed the manager.
        if (ROOT_MainManager* reloaded = Managers::MainManager()) reloaded->LoadMap();
    }
    ClearLogs();
}

engine::Routine ROOT_DebugTools::ToggleOnlineMode(std::function<void(const std::string&)> setLabel) {
    CONSTANTS::SetIF_ONLINE_MODE(!CONSTANTS::IF_ONLINE_MODE());
    // The mode is flipped before this wait so that the sheets load under the new setting; the
    // label changes once the reload is over.
    co_await ReloadMainSheets();
    UpdateOnlineToggleLabel(setLabel);
}

void ROOT_DebugTools::UpdateOnlineToggleLabel(const std::function<void(const std::string&)>& setLabel) const {
    if (setLabel) setLabel(std::string("Using ") + (CONSTANTS::IF_ONLINE_MODE() ? "ONLINE" : "OFFLINE") + " sheets");
}

// --- The running timeline ---

bool ROOT_DebugTools::IsTimelineRunning() const {
    // False both when no timeline exists and when one exists but is not playing, so false does not
    // imply paused.
    const ROOT_Timeline* timeline = currentTimeline();
    return timeline && timeline->IsPlaying();
}

bool ROOT_DebugTools::IsTimelinePaused() const {
    const ROOT_Timeline* timeline = currentTimeline();
    return timeline && timeline->IsPaused();
}

void ROOT_DebugTools::PlayPauseTimeline() {
    ROOT_Timeline* timeline = currentTimeline();
    if (!timeline) return;
    if (timeline->IsPaused()) {
        timeline->Resume();
    } else {
        timeline->Pause();
    }
}

// --- Tests of services ---

std::string ROOT_DebugTools::TestPushNotification() {
    // Sends nothing: it logs this fixed message and returns it with its colour tags, ready for
    // display as rich text.
    const std::string text = "<color=red>Can't send test push notification - Services not enabled.</color>";
    ROOT_DebugManager::Info(text);
    return text;
}

void ROOT_DebugTools::CheckIfFileExists(const std::string& path, std::string& outputText) {
    // The caller's string is overwritten with a coloured result for display, while the log gets
    // the path and a plain value.
    const bool exists = engine::fileExists(path);
    outputText = exists ? "<color=green>True</color>" : "<color=red>False</color>";
    ROOT_DebugManager::Info("File at " + path + " exists: " + engine::formatBool(exists));
}

std::string ROOT_DebugTools::LogStreamingAssetsPath() {
    const std::string path = engine::Paths::shipped().string();
    ROOT_DebugManager::Info(path);
    return path;
}

ROOT_DebugTools* Managers::DebugTools() {
    return Managers::Lookup<ROOT_DebugTools>();
}

}  // namespace Root
