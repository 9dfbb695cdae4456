#pragma once

#include <optional>

#include "game/core/Sprite.h"

namespace Root {

// Keys of the slider skins; scene data names them by number. Only the "no skin" value is named so far.
enum class SliderSkinType { None = 0 };

// The look skinnable sliders of one SliderSkinType share. So far: the background and the fill sprites.
struct SliderSkin {
    std::optional<Sprite> background;
    std::optional<Sprite> fill;
};

}  // namespace Root
