#pragma once

namespace Root {

// The skins a skinnable control can take. So far the ones the game's code sets by name.
enum class ButtonSkinType { none = 0, levelButtonLocked = 22, BoosterButton = 57 };

}  // namespace Root
