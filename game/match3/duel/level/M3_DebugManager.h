#pragma once

#include <string>

#include "game/levels/modes/BaseDebugManager.h"

namespace Match3 {

// The match-3 mode's debug hooks: a level unlocked by the debug tools is scored as a Medium three-star win.
class M3_DebugManager : public ::Mechanics::BaseDebugManager {
public:
    void CompleteLevelEvent() override {}
    void OnForceComplete() override {}
    void OnRewind() override {}
    void OnReload() override {}
    // A gameplay core is borrowed (or made for the call) to hold Medium and three stars while the
    // profile scores the level.
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override;
};

}  // namespace Match3
