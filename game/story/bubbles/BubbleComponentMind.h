#pragma once

#include <memory>

#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleComponent.h"

namespace Root {

// Body of Mind bubbles: a larger balloon with its own background around a text or item icons.
class BubbleComponentMind : public SpritesBubbleComponent {
public:
    std::shared_ptr<engine::Sprite> mindBackground;

    void fields(engine::Fields& f) override;

    void ComponentSpecificUpdate() override;
};

}  // namespace Root
