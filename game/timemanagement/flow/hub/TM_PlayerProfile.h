#pragma once

#include <memory>
#include <string>

#include "game/data/modes/BasePlayerBases.h"

namespace Root {
class LevelRewardData;
class ROOT_LevelData;
}  // namespace Root

namespace TimeManagement {

class TM_GameplayCore;
class TM_LevelData;

// Turns a finished time-management level into its outcome: records stars, critter and side objective by
// the difficulty reached, pays premium currency the first time each is achieved and flags what is new
// for the summary.
class TM_PlayerProfile : public ::Mechanics::BasePlayerProfile {
public:
    TM_PlayerProfile() : BasePlayerProfile(typeid(TM_PlayerProfile)) {}

    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;

    virtual void HandleStars(const std::string& levelName, Root::LevelRewardData& outcome, uint32_t& coins);
    virtual void SetEarnedCoinsValue(bool& earned) { earned = true; }
    virtual void HandleCritter(const std::string& levelName, Root::LevelRewardData& outcome, uint32_t& coins);
    virtual void HandleNoCritter(const std::string& levelName, uint32_t& coins);
    virtual void HandleSideObjective(const std::string& levelName, Root::LevelRewardData& outcome, uint32_t& coins);
    virtual void HandleNoDiamondForSideObjective(const std::string& levelName, uint32_t& coins);
    // Records the star as earned at the current difficulty; true when the record changed.
    virtual bool TrySetStar(const std::string& levelName, int starIndex);
    virtual bool CurrentlyStarReachedOnLevel(const std::string& levelName, int starIndex);
    // The mode's part of the level's entry in the selected slot; none without one.
    virtual TM_LevelData* GetLevelData(const std::string& levelName);

private:
    static Root::ROOT_LevelData* RootRecord(const std::string& levelName);
    static TM_GameplayCore* Gameplay();
    // Earns one payout of premium currency for a first achievement, from the source named prefix + level.
    static void PayPremium(uint32_t amount, const std::string& sourcePrefix, const std::string& levelName, uint32_t& coins);
};

}  // namespace TimeManagement
