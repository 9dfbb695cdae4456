#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

// Counts the bonuses of one type; a checkout chain's combo counts once, at its first combo.
class SideObjectivesEarnNBonusesOfType : public TimeManagement::SideObjectiveBase {
public:
    TimeManagement::BonusType bonusType = TimeManagement::BonusType::Critter;

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_earn_n_bonuses_of_type"; }
    void Init() override;

    void OnBonusEarned(TimeManagement::BonusType type, int seriesSize, unsigned score);
};
