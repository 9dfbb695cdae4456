#pragma once

#include "engine/core/routine.h"
#include "game/data/ROOT_TimelineSheet.h"
#include "game/data/TimelinePlayer.h"

namespace Root {

// The player of one story timeline sheet: which part of a level it plays, which block it stands at, and
// its play, skip and finish. Until the timeline's events exist, a timeline plays by lifting the curtain,
// holding for PlayFrames frames and finishing, and a finish moves the level launcher on.
class ROOT_Timeline : public TimelinePlayer {
public:
    // The player behind a face; none for another player or none.
    static ROOT_Timeline* Of(TimelinePlayer* player) { return dynamic_cast<ROOT_Timeline*>(player); }

    void Init(const ROOT_TimelineSheet* sheet) override;
    const ROOT_TimelineSheet* Sheet() const override { return _sheet; }
    // Starts playing: the first fade-in, after a second's delay when a cutscene was skipped into it.
    // Ignored while it plays and once it finished.
    void Play(bool onCutsceneSkipped) override;
    bool IsPlaying() const override;
    bool IsFinished() const override { return _finished; }
    // Records the level's intro or outro, or the game's intro or outro, in the slot: 1 skipped, 2 watched,
    // never lowered. Watching it unskipped for the first time raises CutsceneWatchedFirstTime.
    void SetCutsceneAsWatched(bool skipped) override;
    // Both finish at once, and the finish moves the level launcher on.
    void SkipToBreak(bool startNextTimeline, bool ignoreBreaks) override;
    void SkipToEnd() override;
    // Finishes at once, without the finish's transition.
    void ForceFinish() override;
    // Stops playing; no finish.
    void Clear() override;

    int CurrentBlockIndex() const override { return _currentBlockIndex; }
    void SetCurrentBlockIndex(int index) { _currentBlockIndex = index; }
    // Moves steps blocks on; pause holds the timeline there.
    void MultiSkip(int steps, bool pause) {
        _currentBlockIndex += steps;
        _paused = pause;
    }
    // Back to the first block, running.
    void ResetTimeline() {
        _currentBlockIndex = 0;
        _paused = false;
    }
    bool IsPaused() const { return _paused; }

private:
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr float SkippedCutsceneFadeDelaySeconds = 1;

    engine::Routine Playing(bool onCutsceneSkipped);
    // Once: stops playing and, with transition, hands over to the level launcher's next state.
    void Finish(bool transition);

    const ROOT_TimelineSheet* _sheet = nullptr;
    engine::RoutineHandle _playing;
    bool _finished = false;
    int _currentBlockIndex = 0;
    bool _paused = false;
};

}  // namespace Root
