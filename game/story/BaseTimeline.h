#pragma once

#include "game/data/modes/ITimeline.h"
#include "game/levels/modes/RegisteredMechanicComponent.h"

namespace Mechanics {

// Base of a mode's part of the story timeline; it fills the mode's timeline slot on its first frame.
class BaseTimeline : public RegisteredMechanicComponent<ITimeline> {
public:
    // Destroys every timeline event on the timeline's own object.
    void OnClear(bool cleanNow) override;
    void NotFinished() override {}
};

}  // namespace Mechanics
