#pragma once

#include <functional>
#include <string>

#include "game/levels/modes/MechanicBases.h"

namespace Merge {

// The merge mode's part of the briefing popup: a merge level's briefing shows its number and no reward.
class MRG_BriefingManager : public ::Mechanics::BaseBriefingManager {
public:
    RewardPlaceHolders PrepareAndSpawnMainRewards(Root::ROOT_LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                  Root::Difficulty difficulty, const std::string& levelID) override;
    RewardPlaceHolders PrepareAndSpawnBonusRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                   Root::Difficulty difficulty, const std::string& levelID) override;
    RewardPlaceHolders PrepareAndSpawnAdditionalRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                        Root::Difficulty difficulty, const std::string& levelID) override;
    void PreparePlayButton(std::function<void()> /*onClickCallback*/) override {}
    // The level's number as the other modes show it (no label for a level the story sheet lacks), and no best score before there is one.
    void PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) override;
    void OnBriefingOpenAction(const std::string& /*levelID*/) override {}
    void OnBriefingClosedAction() override {}
};

}  // namespace Merge
