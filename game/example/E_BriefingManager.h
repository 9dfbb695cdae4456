/*
 * Declares the example mode's answers to the briefing's hooks, most of which add nothing to the
 * popup.
 */
#pragma once

#include <functional>
#include <string>

#include "game/levels/modes/MechanicBases.h"

namespace Example {

// The example mode's part of the briefing: no rewards of its own, only the level id as the level text.
class E_BriefingManager : public Mechanics::BaseBriefingManager {
public:
    // This method takes a ROOT_LevelData, while the bonus and additional ones take a LevelData.
    // The types must stay as they are in the base for override to compile.
    RewardPlaceHolders PrepareAndSpawnMainRewards(Root::ROOT_LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                  Root::Difficulty difficulty, const std::string& levelID) override;
    RewardPlaceHolders PrepareAndSpawnBonusRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                   Root::Difficulty difficulty, const std::string& levelID) override;
    RewardPlaceHolders PrepareAndSpawnAdditionalRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                        Root::Difficulty difficulty, const std::string& levelID) override;
    void PreparePlayButton(std::function<void()> onClickCallback) override;
    void PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) override;
    // Opening and closing the briefing is accepted silently, unlike PreparePlayButton, which
    // reports its call.
    void OnBriefingOpenAction(const std::string&) override {}
    void OnBriefingClosedAction() override {}
};

}  // namespace Example
