/*
 * Runs a level through its init, intro, gameplay, outro and clear states. A state's Init either
 * plays its part or has the launcher load a later state; OnTransition picks what follows, and
 * Clear ends what Init began. Progress and skip flags are kept on the launcher, which all states
 * share. Every Init calls StateTransitionClear before it can ask for another state. Managers may
 * be absent and are checked at each use.
 */
#include "game/levels/launcher/LevelStates.h"

#include "game/content/IBubbleCanvas.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/states/StateManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Root {

namespace {

// The states live on the launcher's object.
ROOT_LevelLauncher& LauncherOf(const State& state) { return *state.getComponent<ROOT_LevelLauncher>(); }

ROOT_EventManager* Events() { return Managers::EventManager(); }

ROOT_IngameMenu* LevelIngameMenu() {
    ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->GameplayMenu() : nullptr;
}

void SetControlAllowed(bool allowed) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->ControlAllowed = allowed;
}

// The in-game menu in its cutscene form: a game cutscene's, or a level's with its cutscene buttons.
void StartCutsceneMenu(const ROOT_LevelLauncher& launcher, bool levelCutsceneInstant) {
    ROOT_IngameMenu* menu = LevelIngameMenu();
    if (!menu) return;
    if (launcher.IsCurrentContentCutscene()) menu->StartGameCutscene(true);
    else menu->StartLevelCutscene(levelCutsceneInstant, true, true);
}

// Called after PlayIntro or PlayOutro, since the timeline is read from the launcher here.
// Listeners hear of the cutscene before its timeline.
void RaiseCutsceneStarted(const ROOT_LevelLauncher& launcher) {
    ROOT_EventManager* events = Events();
    if (!events) return;
    events->OnCutsceneStarted(launcher.ContentID());
    events->OnTimelineStarted(launcher.CurrentTimeline());
}

// True comes from the gameplay state; intro and outro both pass false, so a listener can't tell
// those two apart by it.
void RaiseLevelStateSkipped(bool isGameplay) {
    if (ROOT_EventManager* events = Events()) events->OnLevelStateSkipped(isGameplay, true);
}

// A level's main gameplay starts over: its summary is unseen again and the mode resets it.
void ResetMainGameplay() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    ROOT_Minigame* gameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    // Without a main gameplay the level manager isn't reset either.
    if (!gameplay) return;
    // A gameplay of another kind has no summary flag to clear but is still reset below.
    if (auto* core = dynamic_cast<Mechanics::BaseGameplayCore*>(gameplay)) core->SeenSummary = false;
    levelManager->Reset();
}

engine::Routine StopInputTransitionNextFrame() {
    // The input manager is fetched after the wait, so one that went away in that frame isn't
    // touched.
    co_await engine::NextFrame{};
    if (ROOT_InputManager* input = Managers::InputManager()) input->StopTransition();
}

// Tells a routine that has waited whether its state is still the current one; false without a
// state manager.
bool IsTopOf(const State& state) { return state.stateManager && state.stateManager->Peek() == &state; }

// Forced, a content without stored level data, or a completed level.
bool OutroIsEarned(const ROOT_LevelLauncher& launcher) {
    if (launcher.ShouldPlayOutro()) return true;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile || !profile->GetLevelData(launcher.levelID)) return true;
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // Reached only with stored level data and no forced outro: here a missing level manager means
    // the outro isn't earned.
    return levelManager && levelManager->IsLevelCompleted();
}

}  // namespace

// --- Init ---

engine::Routine LevelInitState::Init() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    launcher.StateTransitionClear();
    launcher.EnableScoreAnimation(false);
    // On the launcher: a content that ends in this frame takes the level machine with it.
    launcher.startRoutine(StopInputTransitionNextFrame());
    // The first part that can run wins. A valid intro sheet is played even if gameplay can't run
    // after it; with the intro skipped and gameplay able to run, the level starts in gameplay;
    // with neither, the outro setting decides between clear and outro.
    if (!launcher.SkipIntro() && launcher.IntroSheetValid()) {
        launcher.LoadIntroState();
    } else if (launcher.GameplayCanRun()) {
        launcher.DoIntroSkip();
        launcher.LoadGameplayState();
    } else if (launcher.OutroIsOff()) {
        launcher.LoadClearState();
    } else {
        // The argument is false for a standalone cutscene and true for other content.
        launcher.SkipToOutro(!launcher.IsCutsceneStandalone());
        launcher.LoadOutroState();
    }
    co_return;
}

// --- Intro ---

engine::Routine LevelIntroState::Init() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    launcher.StateTransitionClear();
    // Done before the skip check, so gameplay starts fresh even when the intro itself isn't shown.
    ResetMainGameplay();
    if (launcher.SkipIntro() || !launcher.IntroSheetValid()) {
        RaiseLevelStateSkipped(false);
        launcher.LoadGameplayState();
        co_return;
    }
    StartCutsceneMenu(launcher, true);
    // Input stays off during the cutscene; LevelGameplayState::Init gives it back when gameplay
    // runs.
    SetControlAllowed(false);
    launcher.PlayIntro();
    RaiseCutsceneStarted(launcher);
}

void LevelIntroState::OnTransition() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    // The same choice as in LevelInitState, minus the intro: if gameplay can't run and the outro
    // is off, the level goes straight to clear.
    if (launcher.GameplayCanRun()) launcher.LoadGameplayState();
    else if (launcher.OutroIsOff()) launcher.LoadClearState();
    else launcher.LoadOutroState();
}

void LevelIntroState::Clear() { LauncherOf(*this).EndCutscenePhase(); }

// --- Gameplay ---

engine::Routine LevelGameplayState::Init() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    launcher.StateTransitionClear();
    if (launcher.GameplayCanRun()) {
        const ROOT_TimeManager* time = Managers::TimeManager();
        // A paused game keeps control off even as gameplay begins; without a time manager control
        // is allowed.
        SetControlAllowed(!(time && time->IsPaused()));
        // Clear looks at this flag to pair each OnGamePlayStarted with one OnGameplayFinished.
        launcher.SetGameplayIsActive(true);
        launcher.PlayGameplay();
        if (ROOT_EventManager* events = Events()) events->OnGamePlayStarted(launcher.levelID);
    } else {
        RaiseLevelStateSkipped(true);
        launcher.DoGameplayComplete();
        // OutroIsOff isn't asked here, unlike in OnTransition: LevelOutroState::Init makes its own
        // checks and moves on to clear if the outro isn't to play.
        launcher.LoadOutroState();
    }
    // LevelInitState can come here directly, past LevelIntroState, whose Init does this reset
    // otherwise.
    if (launcher.SkipIntro()) ResetMainGameplay();
    co_return;
}

void LevelGameplayState::OnTransition() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    if (launcher.OutroIsOff()) launcher.LoadClearState();
    else launcher.LoadOutroState();
}

void LevelGameplayState::Clear() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    ROOT_EventManager* events = Events();
    // Gameplay that was skipped in Init never set the flag, so no finish is reported for it.
    // Lowering it before the event keeps a second Clear from reporting again.
    if (launcher.GameplayIsActive()) {
        launcher.SetGameplayIsActive(false);
        if (events) events->OnGameplayFinished(launcher.levelID);
    }
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // A gameplay completed by its skip was completed there already.
    if (levelManager && launcher.GameplayStarted() && !launcher._gameplayCompletedBySkip) {
        // Played to its end, the gameplay gets Finish with false and then CompleteLevel; skipped,
        // it gets Finish with true and CompleteLevel is left out.
        if (ROOT_Minigame* gameplay = levelManager->MainGameplay()) {
            gameplay->Finish(launcher.levelID, launcher.SkipGameplay());
        }
        if (!launcher.SkipGameplay()) levelManager->CompleteLevel(launcher.levelID, ROOT_Autoplay::IsAutoplayEnabled());
    }
    // These steps run even if gameplay never started. Listeners of OnLevelGameplayClear are called
    // between the manager's FinishGameplay and its ClearAfterGameplay.
    if (levelManager) levelManager->FinishGameplay();
    if (events) events->OnLevelGameplayClear();
    if (levelManager) levelManager->ClearAfterGameplay();
}

// --- Outro ---

engine::Routine LevelOutroState::Init() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    launcher.StateTransitionClear();
    launcher.SetGameplayIsActive(false);
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // The level manager is used only before the wait, which is 0 seconds without one.
    co_await engine::WaitSeconds{levelManager ? levelManager->OutroDelay() : 0.0};
    // Left meanwhile (the level was cleared or jumped elsewhere): the next state decides.
    if (!IsTopOf(*this)) co_return;
    launcher.HideBubbles();
    if (ROOT_InputManager* input = Managers::InputManager()) input->DeselectSelectedObjects();
    // Whether the outro is earned is asked after the delay and last of the three. A level with
    // stored data that isn't completed goes to clear, unless the launcher forces the outro.
    if (launcher.SkipOutro() || !launcher.OutroSheetValid() || !OutroIsEarned(launcher)) {
        RaiseLevelStateSkipped(false);
        launcher.LoadClearState();
        co_return;
    }
    StartCutsceneMenu(launcher, false);
    SetControlAllowed(false);
    launcher.PlayOutro();
    RaiseCutsceneStarted(launcher);
}

void LevelOutroState::OnTransition() { LauncherOf(*this).LoadClearState(); }

void LevelOutroState::Clear() { LauncherOf(*this).EndCutscenePhase(); }

// --- Clear ---

engine::Routine LevelClearState::Init() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    // Kept for Clear, so that it reports the level this state began with even if the launcher's
    // levelID has changed by then.
    _levelID = launcher.levelID;
    launcher._currentTimeline = nullptr;
    launcher.StateTransitionClear();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->UnlockCurtain();
    // The cases go in order and each returns: started gameplay completes or fails the level;
    // otherwise a level that IsLevelML accepts is completed; otherwise a running cutscene is
    // cleaned up; what remains fades out and exits.
    if (launcher.GameplayStarted()) {
        if (ROOT_HintManager* hints = Managers::HintManager()) hints->Clear();
        // LevelInitState turned this off; only a level whose gameplay started turns it on again.
        launcher.EnableScoreAnimation(true);
        const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
        // Without a level manager the level counts as failed.
        if (levelManager && levelManager->IsLevelCompleted()) launcher.CompleteLevel();
        else launcher.FailLevel();
        co_return;
    }
    if (!_levelID.empty()) {
        if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->UpdateLevelInformation(_levelID);
        const IMainManagerServices* main = Managers::MainManagerServices();
        if (main && main->IsLevelML(_levelID)) {
            launcher.CompleteLevel();
            co_return;
        }
    }
    if (launcher.CutsceneRunning()) {
        launcher.Cleanup();
        co_return;
    }
    // Started as a routine of its own, so Init ends at once while the fade goes on.
    startRoutine(FadedLevelExit());
}

engine::Routine LevelClearState::FadedLevelExit() {
    constexpr float FadeSeconds = 0.5f;
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(FadeSeconds, 1);
    // Waits as long as the fade lasts, in real time, so that slowed or paused game time doesn't
    // hold up the exit.
    co_await engine::WaitRealSeconds{FadeSeconds};
    LauncherOf(*this).Exit();
}

void LevelClearState::OnTransition() { LauncherOf(*this).Exit(); }

void LevelClearState::Clear() {
    ROOT_LevelLauncher& launcher = LauncherOf(*this);
    // Listeners hear of the finished level before the launcher is cleared.
    if (ROOT_EventManager* events = Events()) events->OnLevelFinished(_levelID);
    launcher.Clear(false);
    // Skips asked for in this level would otherwise carry over into the next one.
    launcher.ClearSkips();
    launcher.SetCutsceneRunning(false);
}

}  // namespace Root
