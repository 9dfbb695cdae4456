#pragma once

#include <cstdint>
#include <string>

#include "game/levels/modes/BaseGameplayCore.h"
#include "game/merge/board/pieces/MRG_ScoreSink.h"

namespace Merge {

// The merge level's main gameplay: it keeps the level's score, which collected coins raise, and flies
// each coin to the HUD's coin counter.
class MRG_GameplayCore : public ::Mechanics::BaseGameplayCore, public MRG_ScoreSink {
public:
    using BaseGameplayCore::Init;
    // Score and stars back at 0, not interrupted, not active, and no input hint shown.
    void Clear() override;
    void AddScore(uint32_t added, engine::GameObject* scoreSource, bool showLabel, bool showScoreOnBubble) override;
    // A collected coin: a negative worth adds nothing.
    void AddScore(int amount, engine::GameObject* source) override;
    void AdjustScore(uint32_t /*newScore*/) override {}
    uint32_t CalculateScore(uint32_t value) const { return value; }
    // Medium, three stars, and every objective of the level complete.
    void DebugLevelCompletion(const std::string& levelID);
};

}  // namespace Merge
