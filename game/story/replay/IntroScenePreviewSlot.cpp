/*
 * Draws the prologue's gallery slot from the save slot's intro state and replays it through the
 * main manager's services.
 */
#include "game/story/replay/IntroScenePreviewSlot.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/story/replay/SlotWatched.h"

namespace Root {

ENGINE_REGISTER(Root, IntroScenePreviewSlot, Root::ScenePreviewSlot)

void IntroScenePreviewSlot::UpdateState(const Miniatures& sceneMiniatures) {
    // The watched value is read again at every update, so a replay shows up at the next
    // UpdateState without any cached state here.
    SideState own = GameSideState(SlotWatched(&ROOT_Slot::isIntroWatched), "prologue", "Intro");
    ApplyIntro(own, sceneMiniatures);
    ApplyOutro(LockedSideState("Intro"), sceneMiniatures);
}

// The slot has no level: the game's own cutscene plays.
void IntroScenePreviewSlot::PlayTimeline() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->PlayGameIntro();
}

}  // namespace Root
