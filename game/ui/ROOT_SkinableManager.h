#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/AnimationSkinType.h"
#include "game/core/ImageSkin.h"
#include "game/core/Sprite.h"

namespace Root {

class ROOT_UIConfig;
class UILocationConfig;

// Beside the UI manager: answers for the sprite, colour or frames of an image or animation skin type
// from the location skin, then the game skin, then its own defaults.
class ROOT_SkinableManager : public engine::Component {
public:
    engine::Ptr<ROOT_UIConfig> gameSkin;  // set by the game skin when it initialises
    engine::Ptr<UILocationConfig> locationSkin;

    std::optional<Sprite> GetImage(ImageSkinType type) const;
    std::optional<Sprite> GetImage(ImageSkinType type, bool& changeSprite) const;
    engine::Color GetColor(ImageSkinType type) const;
    engine::Color GetColor(ImageSkinType type, bool& changeColor) const;
    // The stored list, not a copy; none when no skin or default has one.
    std::shared_ptr<std::vector<Sprite>> GetAnimationFrames(AnimationSkinType type) const;
};

}  // namespace Root
