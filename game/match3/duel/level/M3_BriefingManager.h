#pragma once

#include <functional>
#include <string>

#include "game/levels/modes/MechanicBases.h"

namespace Match3 {

// The match-3 mode's part of the briefing popup: a duel's briefing shows no rewards of its own.
class M3_BriefingManager : public ::Mechanics::BaseBriefingManager {
public:
    RewardPlaceHolders PrepareAndSpawnMainRewards(Root::ROOT_LevelData* /*levelData*/,
                                                  Root::ROOT_BriefingPopup* /*popup*/, Root::Difficulty /*difficulty*/,
                                                  const std::string& /*levelID*/) override {
        return {};
    }
    RewardPlaceHolders PrepareAndSpawnBonusRewards(Root::LevelData* /*levelData*/, Root::ROOT_BriefingPopup* /*popup*/,
                                                   Root::Difficulty /*difficulty*/,
                                                   const std::string& /*levelID*/) override {
        return {};
    }
    RewardPlaceHolders PrepareAndSpawnAdditionalRewards(Root::LevelData* /*levelData*/,
                                                        Root::ROOT_BriefingPopup* /*popup*/,
                                                        Root::Difficulty /*difficulty*/,
                                                        const std::string& /*levelID*/) override {
        return {};
    }
    void PreparePlayButton(std::function<void()> /*onClickCallback*/) override {}
    void PreparePopupUI(Root::ROOT_BriefingPopup* /*popup*/, const std::string& /*levelID*/) override {}
    void OnBriefingOpenAction(const std::string& /*levelID*/) override {}
    void OnBriefingClosedAction() override {}
};

}  // namespace Match3
