/*
 * Builds the reward data of a won level in four overridable steps that share one LevelRewardData,
 * so each step adds to what the earlier ones left. A story level's star goes into the main rewards
 * and, the first time, into the level's record in the player profile. The score is copied last
 * from the gameplay that is still current. Registration under the key "M3" happens during static
 * initialisation.
 */
#include "game/match3/meta/result/M3_PlayerProfile.h"

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Match3 {

std::shared_ptr<Root::LevelRewardData> M3_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    HandleSideObjectives(levelName, *rewards);
    HandleMainObjective(levelName, *rewards);
    HandleAdditionalRewards(levelName, *rewards);
    HandleResultScore(levelName, *rewards);
    return rewards;
}

void M3_PlayerProfile::HandleResultScore(const std::string& /*levelName*/, Root::LevelRewardData& rewards) {
    // With no current main gameplay the score stays as the new reward data had it.
    if (const Root::ROOT_Minigame* gameplay = ::Mechanics::MechanicsConnector::CurrentMainGameplay()) {
        rewards.SetScore(gameplay->score);
    }
}

void M3_PlayerProfile::HandleMainObjective(const std::string& levelName, Root::LevelRewardData& rewards) {
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (!profile || !profile->IsLevelStory(levelName)) return;
    auto star = std::make_shared<Root::LevelRewardEntity>(SUMMARY_STAR, 0, false, false);
    Root::ROOT_LevelData* record = profile->GetLevelData(levelName);
    if (!record || record->stars.empty()) {
        // The win still shows its star; there is nowhere to keep it.
        Root::ROOT_DebugManager::Error("M3_PlayerProfile: the save slot has no star entry for level " + levelName +
                                       "; its star is not recorded.");
    } else if (record->stars.front() < 0) {
        // A negative entry means not won yet: -1 becomes 0 here, so a second win finds 0 and is
        // earned but not newly earned.
        record->stars.front() = 0;
        star->EntityNewlyEarned();
    }
    star->EntityEarned();
    star->SetAmount(1);
    rewards.AddMainReward(star);
}

namespace {
// Only the initialiser's side effect matters; nothing reads the variable.
[[maybe_unused]] const bool registeredAsProfile =
    ::Mechanics::MechanicsConnector::RegisterPlayerProfileType<M3_PlayerProfile>("M3");
}  // namespace

}  // namespace Match3
