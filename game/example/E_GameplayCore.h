#pragma once

#include <cstdint>

#include "game/levels/modes/BaseGameplayCore.h"

namespace Example {

// The example mode's gameplay: no rules, only a score that the level's parts add to.
class E_GameplayCore : public Mechanics::BaseGameplayCore {
public:
    // Any score completes the level once the view is set up. The base sets the view up without
    // dispatching, so both entries lower the threshold.
    void Init() override;
    void Init(const MinigameParameters& parameters) override;
    void AddScore(uint32_t score, engine::GameObject* scoreSource, bool showLabel, bool showScoreOnBubble) override;
    // The score never goes down.
    void AdjustScore(uint32_t newScore) override;
};

}  // namespace Example
