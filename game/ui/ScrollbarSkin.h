#pragma once

#include <optional>

#include "game/core/Sprite.h"

namespace Root {

// Keys of the scrollbar skins; scene data names them by number. Only the "no skin" value is named so far.
enum class ScrollbarSkinType { None = 0 };

// The look skinnable scrollbars of one ScrollbarSkinType share. So far: the track and the handle sprites.
struct ScrollbarSkin {
    std::optional<Sprite> background;
    std::optional<Sprite> handle;
};

}  // namespace Root
