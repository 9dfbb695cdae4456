/*
 * Adds one point for each BonusEarned event whose type equals the authored bonusType; series size
 * and score play no part.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementGetBonuses.h"

#include "engine/data/enums.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementGetBonuses, TimeManagement::TM_AchievementBase)

void TM_AchievementGetBonuses::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("bonusType", bonusType);
}

void TM_AchievementGetBonuses::SubscribeToEvents() {
    OnHub(&TM_EventManager::BonusEarned,
          &TM_AchievementGetBonuses::OnBonusEarned);
}

void TM_AchievementGetBonuses::OnBonusEarned(BonusType type, int /*seriesSize*/, unsigned /*score*/) {
    if (type == bonusType) CountDeed();
}

// The bonus type's name is appended to the base key, so achievements for different bonus types get
// different keys.
std::string TM_AchievementGetBonuses::AchievementType() const {
    return ROOT_Achievement::AchievementType() + "_" + engine::enumToName(bonusType);
}

}  // namespace TimeManagement
