#include "game/story/replay/OutroScenePreviewSlot.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/story/replay/SlotWatched.h"

namespace Root {

ENGINE_REGISTER(Root, OutroScenePreviewSlot, Root::ScenePreviewSlot)

void OutroScenePreviewSlot::UpdateState(const Miniatures& sceneMiniatures) {
    SideState own = GameSideState(SlotWatched(&ROOT_Slot::isOutroWatched), "epilogue", "Outro");
    own.watched = false;  // the epilogue never shows its watched mark
    ApplyIntro(own, sceneMiniatures);
    ApplyOutro(LockedSideState("Outro"), sceneMiniatures);
}

// The slot has no level: the game's own cutscene plays.
void OutroScenePreviewSlot::PlayTimeline() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->PlayGameOutro();
}

}  // namespace Root
