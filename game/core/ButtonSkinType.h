#pragma once

#include "engine/data/enums.h"

namespace Root {

// The skins a skinnable control can take. So far the ones the game's code sets by name.
enum class ButtonSkinType { none = 0, levelButtonLocked = 22, BoosterButton = 57 };
ENGINE_ENUM(ButtonSkinType, {"none", ButtonSkinType::none}, {"levelButtonLocked", ButtonSkinType::levelButtonLocked},
            {"BoosterButton", ButtonSkinType::BoosterButton})

}  // namespace Root
