/*
 * Turns the result of a merge level into reward data for the summary and star marks in the
 * player's level record. HandleScore makes an empty reward object and passes it by reference
 * through the side, main and additional steps, whose bodies in the class are empty, then through
 * the result score, which fills it from the main gameplay. The profile and controller types are
 * registered under the key MRG during static initialisation, before anything here is called.
 */
#include "game/merge/flow/level/MRG_PlayerBases.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/level/MRG_LevelManager.h"

namespace Merge {

std::shared_ptr<Root::LevelRewardData> MRG_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    // A blank name skips the three reward steps but not the result score, so the summary still
    // gets the coins' score.
    if (!engine::trimBlanks(levelName).empty()) {
        HandleSideObjectives(levelName, *rewards);
        HandleMainObjective(levelName, *rewards);
        HandleAdditionalRewards(levelName, *rewards);
    }
    HandleResultScore(levelName, *rewards);
    return rewards;
}

void MRG_PlayerProfile::HandleResultScore(const std::string& levelName, Root::LevelRewardData& rewards) {
    // Pays nothing; a won level's record gets the stars its gameplay reached, at its difficulty, which
    // is what marks the level completed. The summary shows those stars and the coins' score.
    const MRG_LevelManager* levelManager = MRG_Managers::LevelManager();
    const Root::ROOT_Minigame* gameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    if (gameplay) rewards.SetScore(gameplay->score);
    // The score is set before this return, so a lost level still shows it, while its record stays
    // untouched and no star entry is made.
    if (!gameplay || !levelManager->IsLevelCompleted()) return;
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    if (!record) return;
    for (size_t star = 0; star < record->stars.size(); ++star) {
        const bool reached = star < gameplay->starsReached;
        // An earlier, better mark wins: a star held at 2 and reached again at difficulty 1 stays
        // 2, and one at -1 becomes 1.
        if (reached) record->stars[star] = std::max(record->stars[star], static_cast<int>(gameplay->CurrentDifficulty));
        auto entity = std::make_shared<Root::LevelRewardEntity>(Root::CONSTANTS::SUMMARY_STAR_ID, 1, false, false);
        if (reached) entity->EntityEarned();
        rewards.AddMainReward(std::move(entity));
    }
}

namespace {
[[maybe_unused]] const bool registeredAsProfile =
    ::Mechanics::MechanicsConnector::RegisterPlayerProfileType<MRG_PlayerProfile>("MRG");
[[maybe_unused]] const bool registeredAsController =
    ::Mechanics::MechanicsConnector::RegisterPlayerControllerType<MRG_PlayerController>("MRG");
}  // namespace

}  // namespace Merge
