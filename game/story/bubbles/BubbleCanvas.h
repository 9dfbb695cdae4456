#pragma once

#include "engine/core/component.h"
#include "game/content/IBubbleCanvas.h"

namespace Root {

// Canvas of the speech and order bubbles.
class BubbleCanvas : public engine::Component, public IBubbleCanvas {
public:
    // No bubbles live on the canvas yet, so there is nothing to hide, destroy or realign.
    void HideAllBubbles() override {}
    void DestroyAllBubbles() override {}
    void AlignBubbles(bool /*onLateUpdate*/) override {}
};

}  // namespace Root
