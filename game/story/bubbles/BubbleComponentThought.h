#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleComponent.h"

namespace engine {
class RawImage;
class Texture2D;
}  // namespace engine

namespace Root {

// Body of Thought bubbles: one picture at a time, the next after a delay of game time, round and round.
class BubbleComponentThought : public SpritesBubbleComponent {
public:
    engine::Ptr<engine::RawImage> roundedRI, iconRI;
    float thoughtDelayBetweenSprites = 0.6f;
    std::shared_ptr<engine::Texture2D> thoughtBackground;

    void fields(engine::Fields& f) override;

    void ComponentSpecificUpdate() override;
    void SubscribeToEvents() override;
    void OnSetAlpha(float alpha);

    int ThoughtIndex() const { return thoughtIndex; }

protected:
    void awake() override;
    void update() override;

private:
    // The picture of one entry, or nothing and transparent for an empty one.
    void ShowIcon(const std::shared_ptr<engine::Sprite>& sprite);

    int thoughtIndex = 0;
    float timeLeftForChange = 0;
    float _currentTime = 0;
    float _currentDeltaTime = 0;
};

}  // namespace Root
