#pragma once

#include "game/story/replay/ScenePreviewSlot.h"

namespace Root {

// The gallery's epilogue: the game's outro on the intro side; the outro side stays locked.
class OutroScenePreviewSlot : public ScenePreviewSlot {
public:
    void UpdateState(const Miniatures& sceneMiniatures) override;
    void PlayTimeline() override;
};

}  // namespace Root
