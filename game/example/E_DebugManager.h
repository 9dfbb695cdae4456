#pragma once

#include <string>

#include "game/levels/modes/BaseDebugManager.h"

namespace Example {

// The example mode's debug manager: the debug tools can only reload its level.
class E_DebugManager : public Mechanics::BaseDebugManager {
public:
    // Not supported: they report it and change nothing.
    void CompleteLevelEvent() override;
    void OnForceComplete() override;
    void OnRewind() override;
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override;
    void OnReload() override {}
};

}  // namespace Example
