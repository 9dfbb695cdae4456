/*
 * Scores one point on a LevelComplete event when the profile's saved record for that level holds a
 * critter value of zero or more.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementCrittersOnAllLevels.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/timemanagement/base/TM_LevelData.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementCrittersOnAllLevels, TimeManagement::TM_AchievementBase)

void TM_AchievementCrittersOnAllLevels::SubscribeToEvents() {
    OnBus(&Root::ROOT_EventManager::LevelComplete,
          &TM_AchievementCrittersOnAllLevels::OnLevelComplete);
}

void TM_AchievementCrittersOnAllLevels::OnLevelComplete(const std::string& levelID, bool /*firstComplete*/) {
    // Without a profile, a saved record or time-management data the chain ends in null and nothing
    // is counted. A critter of 0 counts, a negative one does not.
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::LevelData* record = profile ? profile->GetAllLevelData(levelID) : nullptr;
    const auto* data = record ? dynamic_cast<const TM_LevelData*>(record->MechanicData()) : nullptr;
    if (data && data->critter >= 0) CountDeed();
}

}  // namespace TimeManagement
