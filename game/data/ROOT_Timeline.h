#pragma once

#include "engine/core/component.h"
#include "engine/data/enums.h"

namespace Root {

// The player of one story timeline sheet. So far its identity, which part of a level it plays and which
// block it stands at.
class ROOT_Timeline : public engine::Component {
public:
    enum class TimelineType { Intro = 1, Gameplay = 2, Outro = 3 };
    ENGINE_ENUM_MEMBER(TimelineType, {"Intro", TimelineType::Intro}, {"Gameplay", TimelineType::Gameplay},
                       {"Outro", TimelineType::Outro})

    TimelineType type = TimelineType::Intro;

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
    int _currentBlockIndex = 0;
    bool _paused = false;
};

}  // namespace Root
