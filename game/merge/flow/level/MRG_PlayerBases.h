#pragma once

#include <memory>
#include <string>

#include "game/data/modes/BasePlayerBases.h"
#include "game/levels/board/BoardPlayerController.h"

// The merge mode's player profile and player controller, made by its main manager.
namespace Merge {

// A merge level pays no rewards of its own. A won level's record gets the stars its gameplay reached,
// so that it counts as completed, and its reward data lists them (and the score) for the summary.
class MRG_PlayerProfile : public ::Mechanics::BasePlayerProfile {
public:
    MRG_PlayerProfile() : BasePlayerProfile(typeid(MRG_PlayerProfile)) {}

    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;

    virtual void HandleResultScore(const std::string& levelName, Root::LevelRewardData& rewards);
    virtual void HandleSideObjectives(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}
    virtual void HandleAdditionalRewards(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}
    virtual void HandleMainObjective(const std::string& /*levelName*/, Root::LevelRewardData& /*rewards*/) {}
};

class MRG_PlayerController : public ::Mechanics::BoardPlayerController {
public:
    MRG_PlayerController() : BoardPlayerController(typeid(MRG_PlayerController)) {}
};

}  // namespace Merge
