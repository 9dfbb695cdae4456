#pragma once

#include <memory>
#include <string>

#include "game/data/modes/BasePlayerBases.h"

namespace Root {
class LevelRewardData;
}

namespace Match3 {

// Turns a won duel into the level's outcome: the battle's score and, for a story level, its star, which
// the level's record gets the first time.
class M3_PlayerProfile : public ::Mechanics::BasePlayerProfile {
public:
    static constexpr const char* SUMMARY_STAR = "SummaryStar";

    M3_PlayerProfile() : BasePlayerProfile(typeid(M3_PlayerProfile)) {}

    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;

    // The score of the current mode's main gameplay.
    virtual void HandleResultScore(const std::string& levelName, Root::LevelRewardData& rewards);
    virtual void HandleSideObjectives(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}
    virtual void HandleAdditionalRewards(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}
    // A story level's star: earned, and newly earned when its record had none.
    virtual void HandleMainObjective(const std::string& levelName, Root::LevelRewardData& rewards);
};

}  // namespace Match3
