#include "game/data/ROOT_Timeline.h"

#include "game/core/Managers.h"
#include "game/levels/ROOT_LevelLauncher.h"
#include "game/ui/ROOT_UIManager.h"

// The timeline's play until its events exist: a play lifts the curtain, holds for PlayFrames frames, then
// finishes and moves the level launcher on. Weak, so that the timeline's own bodies take over wherever
// they are linked.

namespace Root {

namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float SkippedFadeInDelaySeconds = 1;

void MoveLauncherOn() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->OnTransition();
}

engine::Routine PlayFor(engine::Ptr<ROOT_Timeline> timeline, int frames) {
    co_await engine::WaitFrames{frames};
    if (!timeline || timeline->Finished()) co_return;
    timeline->ForceFinish();
    MoveLauncherOn();
}

}  // namespace

[[gnu::weak]] bool ROOT_Timeline::IsCutscene() const { return IsIntro() || IsOutro(); }

[[gnu::weak]] void ROOT_Timeline::Init(const ROOT_TimelineSheet* sheet) {
    _sheet = sheet;
    _finished = false;
}

[[gnu::weak]] void ROOT_Timeline::Play(bool onCutsceneSkipped) {
    if (ROOT_UIManager* ui = Managers::UIManager()) {
        if (onCutsceneSkipped) startRoutine(ui->FadeInWithDelay(SkippedFadeInDelaySeconds, FadeInSeconds));
        else ui->FadeIn(FadeInSeconds);
    }
    startRoutine(PlayFor(engine::Ptr<ROOT_Timeline>(this), PlayFrames));
}

[[gnu::weak]] bool ROOT_Timeline::IsPlaying() const { return _sheet && !_finished; }

[[gnu::weak]] void ROOT_Timeline::SetCutsceneAsWatched(bool /*skipped*/) {}

[[gnu::weak]] void ROOT_Timeline::SkipToBreak(bool /*startNextTimeline*/, bool /*ignoreBreaks*/) {
    if (_finished) return;
    ForceFinish();
    MoveLauncherOn();
}

[[gnu::weak]] void ROOT_Timeline::SkipToEnd() { ForceFinish(); }

[[gnu::weak]] void ROOT_Timeline::ForceFinish() { _finished = true; }

[[gnu::weak]] void ROOT_Timeline::Clear() { ForceFinish(); }

}  // namespace Root
