#pragma once

#include <string>

namespace Mechanics {

class BaseDebugPanel;

// A mode's hooks for the debug tools and its level debug panel.
class IDebugManager {
public:
    virtual ~IDebugManager() = default;

    virtual void ConnectDebugPanel(BaseDebugPanel* panel) = 0;
    virtual void ShowDebugPanel() = 0;
    virtual void CompleteLevelEvent() = 0;
    virtual void OnForceComplete() = 0;
    virtual void OnDebugFinish() = 0;
    virtual void OnRewind() = 0;
    virtual void OnReload() = 0;
    // Gives the level's rewards when a debug tool completes it.
    virtual void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) = 0;
};

}  // namespace Mechanics
