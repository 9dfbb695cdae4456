/*
 * Scores earned bonuses of the configured type as the event hub reports them, filtering combos so
 * that a growing chain is not counted at each step.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectivesEarnNBonusesOfType.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

ENGINE_REGISTER_AS(SideObjectivesEarnNBonusesOfType, TimeManagement::SideObjectiveBase,
                   "SideObjectivesEarnNBonusesOfType")

void SideObjectivesEarnNBonusesOfType::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("bonusType", bonusType);
}

void SideObjectivesEarnNBonusesOfType::Init() {
    OpenObjective();
    OnHub(&TimeManagement::TM_EventManager::BonusEarned, &SideObjectivesEarnNBonusesOfType::OnBonusEarned);
}

void SideObjectivesEarnNBonusesOfType::OnBonusEarned(TimeManagement::BonusType type, int seriesSize, unsigned) {
    // Other types leave here, so the series size matters just when combos are the configured goal.
    // Combos reported with sizes 1, 2 and 3 score once, at size 1.
    if (type != bonusType) return;
    // Each further payer of a chain raises another combo with a larger series.
    if (type == TimeManagement::BonusType::Combo && seriesSize >= 2) return;
    ScoreAndCheck();
}
