/*
 * Lets a popup be filled without knowing the mode: three calls hand back the reward placeholders
 * they made, and the others set up the button and texts or react to opening and closing.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/util/Difficulty.h"

namespace Root {
// Only pointers to these classes appear below, so declarations are enough here; an implementation
// that uses their members includes their headers.
class LevelData;
class RewardPlaceHolder;
class ROOT_BriefingPopup;
class ROOT_LevelData;
}  // namespace Root

namespace Mechanics {

// A mode's part of the briefing popup: its rewards, play button and texts.
class IBriefingManager {
public:
    using RewardPlaceHolders = std::vector<Root::RewardPlaceHolder*>;

    // Virtual so that an implementation can be deleted through this interface.
    virtual ~IBriefingManager() = default;

    virtual RewardPlaceHolders PrepareAndSpawnMainRewards(Root::ROOT_LevelData* levelData,
                                                          Root::ROOT_BriefingPopup* popup, Root::Difficulty difficulty,
                                                          const std::string& levelID) = 0;
    // Takes a LevelData, as the additional rewards do, while the main rewards take a
    // ROOT_LevelData.
    virtual RewardPlaceHolders PrepareAndSpawnBonusRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                           Root::Difficulty difficulty, const std::string& levelID) = 0;
    virtual RewardPlaceHolders PrepareAndSpawnAdditionalRewards(Root::LevelData* levelData,
                                                                Root::ROOT_BriefingPopup* popup,
                                                                Root::Difficulty difficulty,
                                                                const std::string& levelID) = 0;
    // The callback comes by value, so an implementation can keep it until the click.
    virtual void PreparePlayButton(std::function<void()> onClickCallback) = 0;
    virtual void PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) = 0;
    virtual void OnBriefingOpenAction(const std::string& levelID) = 0;
    virtual void OnBriefingClosedAction() = 0;
    virtual void PrepareMechanicBriefingData(const std::string& levelID) = 0;
};

}  // namespace Mechanics
