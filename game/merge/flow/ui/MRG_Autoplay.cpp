/*
 * Adds up frame time while gameplay is running and, once COMPLETE_AFTER_SECONDS is reached,
 * finishes the objectives and then asks the level to end, starting again from zero whenever
 * gameplay is not running.
 */
#include "game/merge/flow/ui/MRG_Autoplay.h"

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_Autoplay, Mechanics::BaseAutoplay)

void MRG_Autoplay::OnUpdate() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    MRG_ObjectivesManager* objectives = MRG_Managers::ObjectivesManager();
    if (!launcher || !objectives || !launcher->IsPlayingGameplay()) {
        _playingFor = 0;
        return;
    }
    _playingFor += engine::Time::deltaTime();
    if (_playingFor < COMPLETE_AFTER_SECONDS) return;
    // Cleared before acting: if gameplay still counts as running on later frames, the next attempt
    // comes a full second later and not on the following frame.
    _playingFor = 0;
    objectives->FinishAllObjectives();
    // Finishing marks the objectives done without the main one's crown flight, which would end the level.
    if (MRG_LevelManager* level = MRG_Managers::LevelManager()) level->EndLevel();
}

}  // namespace Merge
