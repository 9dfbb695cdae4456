/*
 * Adds the score carried by each BonusEarned event to the achievement, whatever the bonus type or
 * series size; a bonus of 25 adds 25 points, not one.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementEarnCoinsForBonuses.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementEarnCoinsForBonuses, TimeManagement::TM_AchievementBase)

void TM_AchievementEarnCoinsForBonuses::SubscribeToEvents() {
    OnHub(&TM_EventManager::BonusEarned,
          &TM_AchievementEarnCoinsForBonuses::OnBonusEarned);
}

void TM_AchievementEarnCoinsForBonuses::OnBonusEarned(BonusType /*type*/, int /*seriesSize*/, unsigned score) {
    CountDeed(static_cast<int>(score));
}

}  // namespace TimeManagement
