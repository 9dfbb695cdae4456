#pragma once

#include "game/story/replay/ScenePreviewSlot.h"

namespace Root {

// The gallery's prologue: the game's intro on the intro side; the outro side stays locked.
class IntroScenePreviewSlot : public ScenePreviewSlot {
public:
    void UpdateState(const Miniatures& sceneMiniatures) override;
    void PlayTimeline() override;
};

}  // namespace Root
