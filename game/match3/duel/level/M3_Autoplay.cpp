/*
 * Each update adds the frame's time to a counter while a duel is being played and, at
 * WIN_AFTER_SECONDS, has the level finish manager end the duel with the player as winner and no
 * delay.
 */
#include "game/match3/duel/level/M3_Autoplay.h"

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/level/M3_levelFinishManager.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_Autoplay, ::Mechanics::BaseAutoplay)

void M3_Autoplay::OnUpdate() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    M3_levelFinishManager* finish = M3_Managers::LevelFinishManager();
    const M3_GameplayCore* core = M3_Managers::GameplayCore();
    if (!launcher || !finish || !core || !core->Player() || !launcher->IsPlayingGameplay() ||
        finish->IsGameEndInProgress()) {
        // Zeroed, not paused: only an unbroken second of gameplay counts, and the next duel starts
        // afresh.
        _playingFor = 0;
        return;
    }
    _playingFor += engine::Time::deltaTime();
    if (_playingFor < WIN_AFTER_SECONDS) return;
    _playingFor = 0;
    finish->TriggerEndGameWithDelay(core->Player(), {}, 0);
}

}  // namespace Match3
