#include "game/levels/ROOT_LevelLauncher.h"

#include "engine/core/routine.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"
#include "game/data/MechanicsConnector.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root {

// Stand-ins until the level states run the content.
bool ROOT_LevelLauncher::IsPlayingContent() const { return _playing.isRunning(); }
bool ROOT_LevelLauncher::IsPlayingGameplay() const { return !levelID.empty() && IsPlayingContent(); }
void ROOT_LevelLauncher::OnTransition() {}
void ROOT_LevelLauncher::PrepareLevelManager() {}
void ROOT_LevelLauncher::OnFailLevel() {}
void ROOT_LevelLauncher::DoGameplayComplete() {}
void ROOT_LevelLauncher::SkipCurrentTimeline(bool /*startNextTimeline*/, bool /*ignoreBreaks*/) {}
void ROOT_LevelLauncher::ForceTimelineFinish() {}
void ROOT_LevelLauncher::Restart() {}

void ROOT_LevelLauncher::PrepareData() {
    stopRoutine(_playing);
    _playing = startRoutine(PlayContent(contentFrames));
}

engine::Routine ROOT_LevelLauncher::PlayContent(int frames) {
    // The level state starts behind the curtain, which a timeline's first fade lifts; contents play no
    // timeline yet, so the curtain lifts here.
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(ContentFadeInSeconds);
    co_await engine::WaitFrames{frames};
    Exit();
}

void ROOT_LevelLauncher::Exit() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelEnded(levelID);
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->OnTransition();
    Cleanup();
    _cutsceneRunning = false;
}

void ROOT_LevelLauncher::Cleanup() {
    Clear(false);
    ClearSheets();
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
}

void ROOT_LevelLauncher::Clear(bool /*cleanNow*/) { stopRoutine(_playing); }

}  // namespace Root
