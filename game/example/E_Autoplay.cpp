/*
 * Adds up the time the level's own gameplay has been running and calls the launcher's transition
 * once it reaches COMPLETE_AFTER_SECONDS. An update without such gameplay starts the count again.
 */
#include "game/example/E_Autoplay.h"

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/example/E_LevelManager.h"
#include "game/example/E_Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

namespace Example {

ENGINE_REGISTER(Example, E_Autoplay, Mechanics::BaseAutoplay)

void E_Autoplay::OnUpdate() {
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    const E_LevelManager* level = E_Managers::LevelManager();
    if (!launcher || !level || !launcher->IsPlayingGameplay() || level->MinigameGoal()) {
        _playingFor = 0;
        return;
    }
    _playingFor += engine::Time::deltaTime();
    // With steps of 0.25 s the fourth update reaches 1 and goes on.
    if (_playingFor < COMPLETE_AFTER_SECONDS) return;
    _playingFor = 0;
    launcher->OnTransition();
}

}  // namespace Example
