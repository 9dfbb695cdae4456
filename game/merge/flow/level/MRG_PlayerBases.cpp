#include "game/merge/flow/level/MRG_PlayerBases.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/core/managers/Managers.h"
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
    if (!engine::trimBlanks(levelName).empty()) {
        HandleSideObjectives(levelName, *rewards);
        HandleMainObjective(levelName, *rewards);
        HandleAdditionalRewards(levelName, *rewards);
    }
    HandleResultScore(levelName, *rewards);
    return rewards;
}

void MRG_PlayerProfile::HandleResultScore(const std::string& levelName, Root::LevelRewardData& /*rewards*/) {
    // Pays nothing; a won level's record gets the stars its gameplay reached, at its difficulty, which
    // is what marks the level completed.
    const MRG_LevelManager* levelManager = MRG_Managers::LevelManager();
    if (!levelManager || !levelManager->IsLevelCompleted()) return;
    const Root::ROOT_Minigame* gameplay = levelManager->MainGameplay();
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    if (!gameplay || !record) return;
    const size_t reached = std::min<size_t>(gameplay->starsReached, record->stars.size());
    for (size_t star = 0; star < reached; ++star) {
        record->stars[star] = std::max(record->stars[star], static_cast<int>(gameplay->CurrentDifficulty));
    }
}

namespace {
[[maybe_unused]] const bool registeredAsProfile =
    ::Mechanics::MechanicsConnector::RegisterPlayerProfileType<MRG_PlayerProfile>("MRG");
[[maybe_unused]] const bool registeredAsController =
    ::Mechanics::MechanicsConnector::RegisterPlayerControllerType<MRG_PlayerController>("MRG");
}  // namespace

}  // namespace Merge
