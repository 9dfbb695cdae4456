#pragma once

#include <optional>

#include "game/core/Sprite.h"
#include "game/ui/ButtonSkinType.h"

namespace Root {

// The look skinnable buttons of one ButtonSkinType share. So far the button's image.
struct ButtonSkin {
    std::optional<Sprite> sprite;  // none keeps the button's own image
};

}  // namespace Root
