/*
 * Ends a level or one of its phases: completing, failing, giving up, skipping ahead, restarting
 * and leaving. Outcomes go to the current mode's level manager and to the event manager, while the
 * main manager services or the level's own state machine move the game on. Skipping applies a
 * phase's end result without playing it. Managers and the level manager are looked up at each use
 * and may be absent, in which case that step is left out. Steps that need the level id or the
 * connected mode run before Cleanup, which disconnects the mode.
 */
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

#include "engine/core/destroy.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/core/states/StateManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/ITimeline.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/IPathWalker.h"
#include "game/levels/launcher/LevelStates.h"
#include "game/levels/launcher/ROOT_SummaryManager.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Root {

namespace {

ROOT_EventManager* Events() { return Managers::EventManager(); }

bool IsDebugLevelSet() { return !IMainManagerServices::DebugData().Level.empty(); }

// Without a language manager the key itself becomes the text, so the popup still opens with
// readable labels.
std::string Translated(const std::string& key) {
    const ROOT_LangManager* lang = Managers::LangManager();
    return lang ? lang->Item(key) : key;
}

// A mystery-location level, as its slot data records it.
bool IsStoredAsML(const std::string& levelID) {
    // A missing profile or a level with no record counts as not ML, so the result is false rather
    // than an error.
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_LevelData* data = profile ? profile->GetLevelData(levelID) : nullptr;
    return data && data->levelType == "ML";
}

}  // namespace

// --- Completing and failing ---

void ROOT_LevelLauncher::CompleteLevel() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // Rewards are collected even when no summary manager exists. The popup needs both; with either
    // one missing, the level moves on at once and nothing waits for the player.
    std::shared_ptr<LevelRewardData> rewards = levelManager ? levelManager->CollectRewards() : nullptr;
    ROOT_SummaryManager* summary = Managers::SummaryManager();
    if (rewards && summary) summary->ShowSummaryPopup(std::move(rewards));
    else MoveOnOnceTransitionEnds();
}

void ROOT_LevelLauncher::MoveOnOnceTransitionEnds() {
    const StateManager* machine = LevelStateManager.get();
    // The machine is passed by value so that the routine can compare it, a frame later, with the
    // one the launcher holds then. With no machine at all, OnTransition is called directly.
    if (machine && machine->DuringTransition()) startRoutine(TransitionNextFrame(LevelStateManager));
    else OnTransition();
}

engine::Routine ROOT_LevelLauncher::TransitionNextFrame(engine::Ptr<StateManager> machine) {
    co_await engine::NextFrame{};
    // Not for a machine that came after.
    if (machine && machine == LevelStateManager) machine->OnTransition();
}

void ROOT_LevelLauncher::FailLevel() {
    if (!ROOT_Autoplay::IsAutoplayEnabled()) {
        OnFailLevel();
        return;
    }
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    const uint32_t score = levelManager ? levelManager->MainGameplayScore() : 0;
    ROOT_DebugManager::Info("<color=orange>Autoplay: </color>Finish mission with status - fail, score: " +
                            std::to_string(score));
    // Autoplay has nobody to answer the fail popup, so a failed level takes the same path as a
    // completed one: rewards and summary if there are any, else the next transition.
    CompleteLevel();
}

void ROOT_LevelLauncher::OnFailLevel() {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    // The popup's callbacks can outlive the launcher. The tracked pointer turns empty when the
    // launcher is destroyed, and a late press then does nothing.
    engine::Ptr<ROOT_LevelLauncher> self(this);
    popup->Open([self] { if (self) self->OnTryAgain(); }, [self] { if (self) self->OnGiveUp(); },
                Translated("ui_level_failed"), Translated("ui_try_again"), Translated("ui_retry"),
                Translated("ui_give_up"), std::nullopt, std::nullopt, ButtonSkinType::confirmation,
                ButtonSkinType::cancel, true, false);
}

void ROOT_LevelLauncher::OnTryAgain() {
    if (ROOT_EventManager* events = Events()) events->OnLevelEnded(levelID);
    IMainManagerServices* main = Managers::MainManagerServices();
    if (!main) return;
    if (IsDebugLevelSet()) main->ReplayDebugLevel();
    else main->ReplayContent();
}

void ROOT_LevelLauncher::OnGiveUp() {
    // Kept: the map clears the launcher's ids on the way.
    const std::string level = levelID;
    ROOT_EventManager* events = Events();
    if (events) events->OnLevelEnded(level);
    IMainManagerServices* main = Managers::MainManagerServices();
    // A debug level leaves through a plain transition: no failure is reported, the map is not
    // loaded and Cleanup is not called from here.
    if (IsDebugLevelSet()) {
        if (main) main->OnTransition();
        return;
    }
    // Must come before Cleanup, which sets the mode to none.
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->OnLevelFailed();
    if (events) events->OnLevelFailed(level);
    if (main) main->LoadMap();
    // A cutscene started on its own is not part of the story flow, so it raises no finished event.
    if (!_isCutsceneStandalone && events) events->OnLevelFinished(level);
    Cleanup();
}

// --- Ending a phase without playing it ---

void ROOT_LevelLauncher::DoGameplayComplete() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // With no level manager nothing changes, not even the two flags below.
    if (!levelManager) return;
    _gameplayStarted = true;
    _gameplayCompletedBySkip = true;
    levelManager->SkipGameplay();
    levelManager->CompleteLevel(levelID, IsStoredAsML(levelID));
}

void ROOT_LevelLauncher::DoGameplaySkip() {
    // Unlike DoGameplayComplete, this records no completion and leaves _gameplayStarted and
    // _gameplayCompletedBySkip as they are.
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->SkipGameplay();
}

void ROOT_LevelLauncher::SkipToOutro(bool completeGameplay) {
    DoIntroSkip();
    if (completeGameplay) DoGameplayComplete();
    else DoGameplaySkip();
}

void ROOT_LevelLauncher::DoIntroSkip() {
    // Asking to skip a missing intro is reported as an error, while a missing outro is passed over
    // silently.
    if (!_introSheet) {
        ROOT_DebugManager::ErrorPrompt("There is no Intro for this level!");
        return;
    }
    ApplyTimelineEnd(_introSheet, TimelinePlayer::TimelineType::Intro);
}

void ROOT_LevelLauncher::DoOutroSkip() {
    if (_outroSheet) ApplyTimelineEnd(_outroSheet, TimelinePlayer::TimelineType::Outro);
}

void ROOT_LevelLauncher::ApplyTimelineEnd(const ROOT_TimelineSheet* sheet, TimelinePlayer::TimelineType type) {
    // Checked before anything is destroyed, so an invalid sheet leaves the current timeline
    // running.
    if (!FUNCTIONS::IsSheetValid(sheet)) return;
    DestroyCurrentTimeline();
    TimelinePlayer* timeline = AddTimeline(&gameObject());
    // Made current before Init and SkipToEnd, so code that asks for the current timeline while the
    // skip runs gets this one. The pointer reads as none once the timeline is destroyed.
    _currentTimeline = timeline;
    if (!timeline) return;
    timeline->type = type;
    timeline->Init(sheet);
    timeline->SkipToEnd();
    engine::destroy(*timeline);
}

engine::Routine ROOT_LevelLauncher::PrepareDataForGameplay() {
    // The clear has to come first: run after the intro's end, it would destroy the timelines and
    // spawned actors that the end state had just set up.
    LeaveStateAndClear(false);
    co_await engine::NextFrame{};
    DoIntroSkip();
}

engine::Routine ROOT_LevelLauncher::PrepareDataForOutro(bool completeGameplay) {
    LeaveStateAndClear(false);
    // The steps are spread over frames: if the clear runs in frame 10, the intro's end is applied
    // in frame 11 and the gameplay is completed or skipped in frame 12.
    co_await engine::NextFrame{};
    DoIntroSkip();
    co_await engine::NextFrame{};
    if (completeGameplay) DoGameplayComplete();
    else DoGameplaySkip();
}

// --- Timelines, restart, actors ---

void ROOT_LevelLauncher::SkipCurrentTimeline(bool startNextTimeline, bool ignoreBreaks) {
    if (TimelinePlayer* timeline = CurrentTimeline()) {
        // Raised before the skip, so listeners are told while the timeline is still at its old
        // position.
        if (ROOT_EventManager* events = Events()) events->OnTimelineSkipped(timeline);
        timeline->SkipToBreak(startNextTimeline, ignoreBreaks);
        return;
    }
    // Between timelines, a skip moves the level on if there is a valid outro to go to; otherwise
    // the request is ignored.
    if (OutroSheetValid()) OnTransition();
}

void ROOT_LevelLauncher::ForceTimelineFinish() {
    if (TimelinePlayer* timeline = CurrentTimeline()) timeline->ForceFinish();
}

void ROOT_LevelLauncher::ForceOutro() { forceOutro = true; }

void ROOT_LevelLauncher::Restart() {
    // The flag is up just for the length of the level manager's Restart call, so IsRestarting
    // tells code run by that call that this is a restart.
    IsRestartingLevel = true;
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->Restart();
    IsRestartingLevel = false;
}

void ROOT_LevelLauncher::PauseActors() { SetActorsPaused(true); }
void ROOT_LevelLauncher::ResumeActors() { SetActorsPaused(false); }

void ROOT_LevelLauncher::SetActorsPaused(bool paused) {
    for (engine::Component* actor : AllActorsList()) {
        IPathWalker* walker = actor->gameObject().getComponent<IPathWalker>();
        // Actors without a path walker are left alone. The flag below is set even when no actor
        // could be frozen.
        if (!walker) continue;
        paused ? walker->Freeze() : walker->Resume();
    }
    AreActorsPaused = paused;
}

// --- Leaving ---

void ROOT_LevelLauncher::Exit() {
    if (ROOT_EventManager* events = Events()) events->OnLevelEnded(levelID);
    // Asked for before Cleanup, while the level's state machine, sheets and mode are still in
    // place.
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->OnTransition();
    Cleanup();
    _cutsceneRunning = false;
}

void ROOT_LevelLauncher::Cleanup() {
    // The machine first: the clear state's clear still reads the content and the mode.
    ClearStateManager();
    ClearSheets();
    _levelAdditionalInfo = {};
    forceOutro = false;
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
}

void ROOT_LevelLauncher::Clear(bool cleanNow) {
    ClearTimelines();
    if (Mechanics::MechanicsConnector::IsMechanicConnected()) {
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
        // cleanNow matters just to the mode's own timeline; the rest of the clear is the same for
        // either value.
        if (Mechanics::ITimeline* timeline = model ? model->Timeline() : nullptr) timeline->OnClear(cleanNow);
    }
    RefreshPathTargets();
    DestroySpawnedActors();
    ClearAllActorsDictionary();
    _actorsInOrder.clear();
    RefreshTogglables();
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->Clear();
    _gameplayStarted = false;
    _gameplayCompletedBySkip = false;
}

void ROOT_LevelLauncher::LeaveStateAndClear(bool cleanNow) {
    // The state is left before Clear resets _gameplayCompletedBySkip, so the gameplay state's
    // clear can still see that the level was already completed and does not complete it twice.
    if (StateManager* machine = LevelStateManager.get()) machine->Clear();
    Clear(cleanNow);
}

}  // namespace Root
