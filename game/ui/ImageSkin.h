#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/data/enums.h"
#include "game/core/Sprite.h"

namespace Root {

// Keys of the image skins; scene data names them by number. Only the "no skin" value is named so far.
enum class ImageSkinType { None = 0 };
ENGINE_ENUM(ImageSkinType, {"None", ImageSkinType::None})

// The look skinnable images of one ImageSkinType share. So far: the sprite and its tint.
struct ImageSkin {
    std::optional<Sprite> sprite;  // none keeps the image's own sprite
    engine::Color color;           // white by default
};

}  // namespace Root
