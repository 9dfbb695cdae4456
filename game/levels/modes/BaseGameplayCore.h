#pragma once

#include <cstdint>
#include <memory>

#include "game/data/modes/MechanicObject.h"
#include "game/levels/modes/IMainGameplayScoring.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Mechanics {

// A mode's main gameplay: a run the level manager ticks that opens no minigame popup, takes the score and
// rewards of the minigames nested into it and becomes current again when one of them ends.
class BaseGameplayCore : public Root::ROOT_Minigame, public Root::IMainGameplayScoring {
public:
    // Positions of a level's five diamonds: the three stars, the critter, the side objective.
    static constexpr int STAR_1_DIAMOND_INDEX = 0;
    static constexpr int STAR_2_DIAMOND_INDEX = 1;
    static constexpr int STAR_3_DIAMOND_INDEX = 2;
    static constexpr int CRITTER_DIAMOND_INDEX = 3;
    static constexpr int SIDE_OBJECTIVE_DIAMOND_INDEX = 4;

    std::unique_ptr<MechanicObject> mechanicObject;  // the mode of the core's own class; made by Init
    bool SeenSummary = false;  // the level's summary was shown; cleared when a level's intro or gameplay starts

    using ROOT_Minigame::Init;
    // Only the navigable view is set up: a core is never nested and opens no popup.
    void Init(const MinigameParameters& parameters) override;
    // The nested run pays its time-based reward when it ran to some progress; this core is current again.
    void HandleNestedGameplayFinish() override;
    void AddNestedScore() override;
    void AddNestedPremiumResource() override;

    virtual void AdjustScore(uint32_t newScore) = 0;
    // Earns score of the premium currency as a minigame reward for the stars reached.
    virtual void AddPremiumResource(uint32_t score, uint32_t starsReached);
    virtual bool CritterFound() const { return false; }

protected:
    // How far the nested run's progress slider got, 0 to 1; a run shown without a slider counts as 1.
    virtual float NestedProgress(const Root::ROOT_Minigame& nested) const;

private:
    bool EarnsNestedReward(const Root::ROOT_Minigame& nested) const;
};

}  // namespace Mechanics
