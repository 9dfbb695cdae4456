/*
 * Adds one point per CritterFound event, and through ExpectedScore works out a total from the
 * saved story levels. That total comes from the profile's records, not from events heard in this
 * run, so it needs no subscription.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementGetCritters.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/timemanagement/base/TM_LevelData.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementGetCritters, TimeManagement::TM_AchievementBase)

void TM_AchievementGetCritters::SubscribeToEvents() {
    OnHub(&TM_EventManager::CritterFound,
          &TM_AchievementGetCritters::OnCritterFound);
}

void TM_AchievementGetCritters::OnCritterFound(const std::string& /*levelID*/) {
    CountDeed();
}

// The critters the saved story levels show as found, for counts saved before the achievement existed.
int TM_AchievementGetCritters::ExpectedScore() const {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_MainSpreadSheet* sheets = Root::ROOT_PlayerProfile::MainSpreadSheet();
    const Root::ROOT_StoryLevelsSheet* storyLevels = sheets ? sheets->StoryLevelsSheet() : nullptr;
    // Both are needed, since the story sheet supplies the level ids and the profile the records.
    if (!profile || !storyLevels) return 0;
    const Root::IMainManagerServices* main = Root::Managers::MainManagerServices();
    int found = 0;
    for (const std::string& levelId : storyLevels->LevelIds()) {
        const Root::LevelData* record = profile->GetAllLevelData(levelId);
        const auto* data = record ? dynamic_cast<const TM_LevelData*>(record->MechanicData()) : nullptr;
        // Story levels with no saved record or with other mechanic data are skipped, as are those
        // IsLevelML accepts. Critter values -1, 0 and 2 over three remaining levels give 2.
        if (!data || (main && main->IsLevelML(levelId))) continue;
        if (data->critter >= 0) ++found;
    }
    return found;
}

}  // namespace TimeManagement
