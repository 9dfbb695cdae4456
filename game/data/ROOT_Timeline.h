#pragma once

#include "engine/core/component.h"
#include "engine/data/enums.h"
#include "game/data/ROOT_TimelineSheet.h"

namespace Root {

// The player of one story timeline sheet: which part of a level it plays, which block it stands at, and
// its play, skip and finish. Until the timeline's events exist, a timeline plays by lifting the curtain,
// holding for PlayFrames frames and finishing, and a finish moves the level launcher on.
class ROOT_Timeline : public engine::Component {
public:
    enum class TimelineType { Intro = 1, Gameplay = 2, Outro = 3 };
    ENGINE_ENUM_MEMBER(TimelineType, {"Intro", TimelineType::Intro}, {"Gameplay", TimelineType::Gameplay},
                       {"Outro", TimelineType::Outro})

    TimelineType type = TimelineType::Intro;
    static inline int PlayFrames = 8;  // stand-in length of a timeline's play

    bool IsCutscene() const;
    bool IsIntro() const { return type == TimelineType::Intro; }
    bool IsGameplay() const { return type == TimelineType::Gameplay; }
    bool IsOutro() const { return type == TimelineType::Outro; }
    // Takes the sheet the timeline plays; it must outlive the timeline.
    void Init(const ROOT_TimelineSheet* sheet);
    const ROOT_TimelineSheet* Sheet() const { return _sheet; }
    // Starts playing: the first fade-in, after a second's delay when a cutscene was skipped into it.
    void Play(bool onCutsceneSkipped);
    bool IsPlaying() const;
    bool Finished() const { return _finished; }
    // Records the game cutscene in the slot: 1 skipped, 2 watched, never lowered.
    void SetCutsceneAsWatched(bool skipped);
    void SkipToBreak(bool startNextTimeline, bool ignoreBreaks);
    void SkipToEnd();
    // Finishes at once, without the finish's transition.
    void ForceFinish();
    void Clear();

    int CurrentBlockIndex() const { return _currentBlockIndex; }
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
    const ROOT_TimelineSheet* _sheet = nullptr;
    bool _finished = false;
    int _currentBlockIndex = 0;
    bool _paused = false;
};

}  // namespace Root
