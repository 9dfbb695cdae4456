#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace Root {

class SkinableImage;

// A reward of a reward screen: a button with a label and an icon whose animations show it and tick it.
class RewardObject : public engine::Component {
public:
    static constexpr const char* SHOW_TRIGGER = "Show";
    static constexpr const char* UNLOCKED_TRIGGER = "unlocked";

    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::Text> text;
    engine::Ptr<SkinableImage> image;
    engine::Ptr<engine::Animator> animator;

    void fields(engine::Fields& f) override;

    engine::Button* Button() const { return button.get(); }
    void OverrideSprite();
    // Shows, then ticks; the sprite is not shown.
    void OverrideSprite(const Sprite& sprite);
    void RewardCheck(const std::optional<Sprite>& sprite);
    void PlayAnimation(const std::string& animationName);
    // Fades the button out and settles its scale at 1.
    void PlayAnimation();
    void SetText(const std::string& textToShow);

private:
    void Fire(const std::string& trigger);
};

}  // namespace Root
