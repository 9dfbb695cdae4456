#pragma once

#include <optional>

#include "game/core/Sprite.h"

namespace Root {

// Keys of the panel skins; scene data names them by number. Only the "no skin" value is named so far.
enum class PanelSkinType { None = 0 };

// The look skinnable panels of one PanelSkinType share. So far: the background sprite.
struct PanelSkin {
    std::optional<Sprite> background;  // none keeps the panel's own background
};

}  // namespace Root
