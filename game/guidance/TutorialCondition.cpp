/*
 * Answers the two star-based condition types from the player's level record; a missing profile or
 * record gives false.
 */
#include "game/guidance/TutorialCondition.h"

#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {

bool TutorialCondition::Check() const {
    switch (conditionType) {
    case ConditionType::LevelCompletedTwoTimes: return StarEarned(Argument, 2);
    case ConditionType::LevelCompletedThreeTimes: return StarEarned(Argument, 3);
    default: return false;
    }
}

bool TutorialCondition::StarEarned(const std::string& levelID, size_t n) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_LevelData* level = profile ? profile->GetLevelData(levelID) : nullptr;
    // The size test guards the index: n = 2 needs two entries and reads stars[1], where a negative
    // value means not earned. n must be at least 1.
    return level && level->stars.size() >= n && level->stars[n - 1] >= 0;
}

}  // namespace Root
