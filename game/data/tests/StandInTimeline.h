#pragma once

#include "game/data/services/TimelinePlayer.h"

namespace Root::testing_services {

// A timeline player for the libraries below the story: it only keeps its type, sheet and state.
class StandInTimeline : public TimelinePlayer {
public:
    void Init(const ROOT_TimelineSheet* sheet) override { sheet_ = sheet; }
    const ROOT_TimelineSheet* Sheet() const override { return sheet_; }
    void Play(bool /*onCutsceneSkipped*/) override { playing = !finished; }
    bool IsPlaying() const override { return playing; }
    bool IsFinished() const override { return finished; }
    void SetCutsceneAsWatched(bool /*skipped*/) override {}
    void SkipToBreak(bool /*startNextTimeline*/, bool /*ignoreBrakes*/) override { ForceFinish(); }
    void SkipToEnd() override { ForceFinish(); }
    void ForceFinish() override {
        finished = true;
        playing = false;
    }
    void Clear() override { playing = false; }
    int CurrentBlockIndex() const override { return 0; }

    bool playing = false;
    bool finished = false;

private:
    const ROOT_TimelineSheet* sheet_ = nullptr;
};

}  // namespace Root::testing_services
