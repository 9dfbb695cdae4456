#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_Objective;
}

namespace TimeManagement {

class ItemMaker;
class TM_Customer;

// What the simulation tells the level's main gameplay: score, bonuses and the interaction series. The
// flow's gameplay core implements it; the simulation reaches it through TM_Managers::GameplayScoring().
class TM_GameplayScoring {
public:
    virtual ~TM_GameplayScoring() = default;

    virtual void AddScore(uint32_t score, engine::GameObject* scoreSource, bool showLabel, bool showScoreOnBubble) = 0;
    // A paying customer: its value, from its own object, with the label shown.
    virtual void AddScore(TM_Customer& customer, bool showScoreOnBubble) = 0;
    // Nothing pays in a level whose configuration forbids bonuses.
    virtual void EarnBonus(BonusType bonusType, const std::string& message, int earnedScore, int seriesSize,
                           engine::GameObject* bonusSource, float extraOffset = 0.f) = 0;
    // A worker starts an interaction: another kind restarts the series.
    virtual void CheckInteractionSeries(OperativeInteractionType interactionType) = 0;
    // An interaction of the series' kind completed: counts it and pays the in-a-row bonus.
    virtual void CheckSeriesBonus(OperativeInteractionType interactionType, engine::GameObject* targetGO) = 0;
    virtual void SetCleaningFlag() = 0;
    // The side objective in play; none without one.
    virtual Root::ROOT_Objective* CurrentSideObjective() const = 0;

    engine::Ptr<ItemMaker> restockItemMaker;  // refilled by a restock minigame
    // The interaction series under way and its length; the checkout register starts a Checkout series directly.
    OperativeInteractionType seriesType = OperativeInteractionType::Default;
    int seriesCounter = 0;
};

}  // namespace TimeManagement
