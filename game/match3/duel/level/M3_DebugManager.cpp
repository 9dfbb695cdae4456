/*
 * Scores a level unlocked by the debug tools by writing a difficulty and a star count into a
 * gameplay core and then letting the player profile handle the level's score.
 */
#include "game/match3/duel/level/M3_DebugManager.h"

#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_DebugManager, ::Mechanics::BaseDebugManager)

M3_DebugManager* M3_Managers::DebugManager() { return Find<M3_DebugManager>(); }

namespace {
constexpr uint32_t kDebugUnlockStars = 3;
}

void M3_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& levelID) {
    M3_GameplayCore* core = engine::findObjectOfType<M3_GameplayCore>(true);
    // Added only when no core was found, and destroyed again below. A core that was found stays,
    // with both values left set.
    M3_GameplayCore* temporary = core ? nullptr : gameObject().addComponent<M3_GameplayCore>();
    M3_GameplayCore& scored = core ? *core : *temporary;
    // Both values must be in place before HandleScore, which is passed nothing but the level's id.
    scored.CurrentDifficulty = Root::Difficulty::Medium;
    scored.starsReached = kDebugUnlockStars;
    if (Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile()) profile->HandleScore(levelID);
    if (temporary) engine::destroy(*temporary);
}

}  // namespace Match3
