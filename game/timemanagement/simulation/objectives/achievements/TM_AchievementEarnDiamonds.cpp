/*
 * Adds the Premium amount gathered in a level when LevelComplete arrives, and can work out an
 * expected total from the saved level records. The two paths read different sources: the live one
 * asks the current level manager's reward data, while ExpectedScore walks the profile's table and
 * counts marks in each record.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementEarnDiamonds.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementEarnDiamonds, TimeManagement::TM_AchievementBase)

void TM_AchievementEarnDiamonds::SubscribeToEvents() {
    OnBus(&Root::ROOT_EventManager::LevelComplete,
          &TM_AchievementEarnDiamonds::OnLevelComplete);
}

void TM_AchievementEarnDiamonds::OnLevelComplete(const std::string& /*levelName*/, bool /*success*/) {
    // With no level manager or no reward, gathered stays 0 and CountDeed is not called.
    const ::Mechanics::ILevelManager* levels = ::Mechanics::MechanicsConnector::CurrentLevelManager();
    const std::shared_ptr<Root::LevelRewardData> reward = levels ? levels->RewardData() : nullptr;
    const std::uint32_t gathered = reward ? reward->GetGatheredResource(Root::ROOT_ResourcesIds::Premium) : 0;
    if (gathered != 0) CountDeed(static_cast<int>(gathered));
}

// The crowns, critters and stars of the saved levels, for counts saved before the achievement existed.
int TM_AchievementEarnDiamonds::ExpectedScore() const {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_Slot::LevelsTable* levels = profile ? profile->AllLevelsDatas() : nullptr;
    if (!levels) return 0;
    const Root::IMainManagerServices* main = Root::Managers::MainManagerServices();
    int expected = 0;
    for (const auto& [levelId, record] : *levels) {
        const auto* data = record ? dynamic_cast<const TM_LevelData*>(record->MechanicData()) : nullptr;
        // Levels without time-management data are skipped, as are those IsLevelML accepts; without
        // main services that second test is left out.
        if (!data || (main && main->IsLevelML(levelId))) continue;
        const Root::ROOT_LevelData& root = record->RootData();
        if (root.diamond >= 0) ++expected;
        if (data->critter >= 0) ++expected;
        // At most three stars count, and min keeps the end iterator inside a shorter list. A
        // record with diamond 0, critter -1 and stars 5, -1, 7, 2 adds 1 + 0 + 2 = 3; the fourth
        // star is ignored.
        const size_t shown = std::min<size_t>(root.stars.size(), 3);
        const auto firstThree = root.stars.begin() + static_cast<std::ptrdiff_t>(shown);
        expected += static_cast<int>(std::count_if(root.stars.begin(), firstThree, [](int star) { return star >= 0; }));
    }
    return expected;
}

}  // namespace TimeManagement
