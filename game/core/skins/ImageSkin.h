#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/ui/image.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/util/Sprite.h"

namespace Root {

// The look images of one ImageSkinType share. A change flag that is false keeps what the scene placed.
struct ImageSkin {
    bool changeSprite = false;
    std::optional<Sprite> sprite;
    engine::Image::Type type = engine::Image::Type::Simple;  // the draw type
    bool changeColor = false;
    engine::Color color{1, 1, 1, 1};
};

}  // namespace Root
