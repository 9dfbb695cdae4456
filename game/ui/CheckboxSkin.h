#pragma once

#include <optional>

#include "game/core/Sprite.h"

namespace Root {

// Keys of the checkbox skins; scene data names them by number. Only the "no skin" value is named so far.
enum class CheckboxSkinType { None = 0 };

// The look skinnable checkboxes of one CheckboxSkinType share. So far: the box and the check mark sprites.
struct CheckboxSkin {
    std::optional<Sprite> background;
    std::optional<Sprite> checkmark;
};

}  // namespace Root
