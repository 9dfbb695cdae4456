#pragma once

#include <string>

namespace Mechanics {

// A mode's hooks for the debug tools.
class IDebugManager {
public:
    virtual ~IDebugManager() = default;

    virtual void CompleteLevelEvent() = 0;
    virtual void OnForceComplete() = 0;
    virtual void OnDebugFinish() = 0;
    virtual void OnRewind() = 0;
    virtual void OnReload() = 0;
    // Gives the level's rewards when a debug tool completes it.
    virtual void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) = 0;
};

}  // namespace Mechanics
