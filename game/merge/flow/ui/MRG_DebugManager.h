#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/modes/BaseDebugManager.h"

namespace Merge {

// The merge mode's debug tools: keys that reset the board, reload the level and drive the flying
// objects, and the framework's complete, finish and unlock commands answered by finishing objectives.
class MRG_DebugManager : public ::Mechanics::BaseDebugManager {
public:
    using Shortcut = std::pair<std::string, std::function<void()>>;

    // The keys in the order they are tested each frame.
    std::vector<Shortcut> debug_shortcuts;

    // Fills the keys; the mode's main manager calls it once.
    void Init();
    // All three load the merge managers when they are not loaded yet, then finish every objective.
    void CompleteLevelEvent() override;
    void OnForceComplete() override;
    void OnDebugFinish() override;
    void OnRewind() override {}
    void OnReload() override {}
    // A Medium three-star completion of the level with its objectives finished, turned into its score.
    void GatherRewardsOnLevelDebugUnlock(const std::string& levelID) override;
    // Loads the profile's level at that offset from the current one, or the current one.
    void LaunchOffsetLevel(int offset);

    // Each key that went down this frame runs its action, in order.
    void RunPressedShortcuts();

protected:
    void update() override;

private:
    void FinishObjectives();
};

}  // namespace Merge
