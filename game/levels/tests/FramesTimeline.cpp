/*
 * Plays a timeline without showing any of it: Play starts a routine that lifts the curtain, waits
 * a fixed number of frames and then finishes. The skip and force calls reach the same Finish,
 * which acts once until Init arms the player again.
 */
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/IScreenCurtain.h"
#include "game/data/services/TimelinePlayer.h"
#include "game/levels/tests/LevelTestSupport.h"

namespace Root::testing_levels {
namespace {

// The timeline player of the level tests, which run without the story: it lifts the curtain, holds
// TimelineStandInFrames frames and finishes, moving the level launcher on.
class FramesTimeline : public TimelinePlayer {
public:
    void Init(const ROOT_TimelineSheet* sheet) override {
        _sheet = sheet;
        _finished = false;
    }
    const ROOT_TimelineSheet* Sheet() const override { return _sheet; }
    void Play(bool /*onCutsceneSkipped*/) override {
        // A second Play while running, or one after the finish, does nothing.
        if (_finished || IsPlaying()) return;
        _playing = startRoutine(Playing());
    }
    bool IsPlaying() const override { return _playing.isRunning(); }
    bool IsFinished() const override { return _finished; }
    void SetCutsceneAsWatched(bool /*skipped*/) override {}
    void SkipToBreak(bool /*startNextTimeline*/, bool /*ignoreBrakes*/) override { Finish(true); }
    void SkipToEnd() override { Finish(true); }
    // Ends the timeline without telling the launcher, unlike the two skips above.
    void ForceFinish() override { Finish(false); }
    // Stops the wait but leaves _finished as it was, so an unfinished timeline can be played
    // again.
    void Clear() override { stopRoutine(_playing); }
    int CurrentBlockIndex() const override { return 0; }

private:
    engine::Routine Playing() {
        if (IScreenCurtain* curtain = Managers::Lookup<IScreenCurtain>()) curtain->SheetFadeIn(0.5f);
        co_await engine::WaitFrames{testing_support::TimelineStandInFrames};
        Finish(true);
    }

    void Finish(bool transition) {
        if (_finished) return;
        // Set before the launcher is called, so a Finish or Play made from within OnTransition
        // returns at its guard.
        _finished = true;
        stopRoutine(_playing);
        if (!transition) return;
        if (ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>()) launcher->OnTransition();
    }

    const ROOT_TimelineSheet* _sheet = nullptr;
    engine::RoutineHandle _playing;
    bool _finished = false;
};

ENGINE_REGISTER_AS(FramesTimeline, Root::TimelinePlayer, TimelinePlayer::RegisteredName)

}  // namespace
}  // namespace Root::testing_levels
