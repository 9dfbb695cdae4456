/*
 * Keeps the merge level's score. A collected coin enters through the signed AddScore, which hands
 * it to the unsigned one; that raises the total, refreshes the HUD's counter and tells the event
 * manager. The HUD, input, events and objectives are looked up on each call and skipped when
 * absent.
 */
#include "game/merge/flow/level/MRG_GameplayCore.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/level/MRG_ObjectiveHud.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"
#include "game/merge/flow/ui/MRG_CoinCounter.h"
#include "game/merge/flow/ui/MRG_HUD.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_GameplayCore, ::Mechanics::BaseGameplayCore)

namespace {

MRG_CoinCounter* CurrentCoinCounter() {
    const MRG_HUD* hud = MRG_ObjectiveHud::CurrentHud();
    return hud ? hud->CoinCounter() : nullptr;
}

}  // namespace

void MRG_GameplayCore::Clear() {
    score = 0;
    starsReached = 0;
    IsActive = false;
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->HideAllHints();
}

void MRG_GameplayCore::AddScore(uint32_t added, engine::GameObject* /*scoreSource*/, bool /*showLabel*/,
                                bool /*showScoreOnBubble*/) {
    // The total changes first, so that the counter and the event's listeners find the new score.
    score += added;
    Root::ROOT_DebugManager::Info("Added " + std::to_string(added) + " earnedScore. Total earnedScore is " +
                                  std::to_string(score));
    // The game has no flying canvas for coin icons: the counter shows the coin as it would on landing.
    if (MRG_CoinCounter* counter = CurrentCoinCounter()) counter->Refresh();
    if (Root::ROOT_EventManager* events = Root::Managers::EventManager()) events->OnScoreAdded(added);
}

void MRG_GameplayCore::AddScore(int amount, engine::GameObject* source) {
    // The clamp must precede the cast: -5 becomes 0, while a bare cast would wrap it to
    // 4294967291. A zero is still logged and announced.
    AddScore(static_cast<uint32_t>(std::max(amount, 0)), source, true, false);
}

void MRG_GameplayCore::DebugLevelCompletion(const std::string& levelID) {
    CurrentDifficulty = Root::Difficulty::Medium;
    starsReached = 3;
    // Difficulty and stars are already set by now, so they hold even without an objectives
    // manager.
    if (MRG_ObjectivesManager* objectives = MRG_Managers::ObjectivesManager()) {
        objectives->DebugLoadAndFinishObjectives(levelID);
    }
}

}  // namespace Merge
