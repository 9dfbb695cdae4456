#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/data/enums.h"
#include "game/core/util/Sprite.h"

namespace Root {

// The controller buttons a glyph can stand for.
enum class PlatformControllerButton {
    None = 0,
    Left = 1,
    Up = 2,
    Right = 3,
    Down = 4,
    ActionLeft = 5,
    ActionUp = 6,
    ActionRight = 7,
    ActionDown = 8,
    LeftBumper = 9,
    RightBumper = 10,
    Menu = 11,
};
ENGINE_ENUM(PlatformControllerButton, {"None", PlatformControllerButton::None},
            {"Left", PlatformControllerButton::Left}, {"Up", PlatformControllerButton::Up},
            {"Right", PlatformControllerButton::Right}, {"Down", PlatformControllerButton::Down},
            {"ActionLeft", PlatformControllerButton::ActionLeft}, {"ActionUp", PlatformControllerButton::ActionUp},
            {"ActionRight", PlatformControllerButton::ActionRight},
            {"ActionDown", PlatformControllerButton::ActionDown},
            {"LeftBumper", PlatformControllerButton::LeftBumper},
            {"RightBumper", PlatformControllerButton::RightBumper}, {"Menu", PlatformControllerButton::Menu})

// The glyph source of the platform the game runs on: the picture of each controller button. The
// configuration manager finds it at start-up.
class PlatformImageGetter : public engine::Component {
public:
    // None when the platform shows no glyph for the button.
    virtual std::optional<Sprite> GetSprite(PlatformControllerButton button) const = 0;
};

}  // namespace Root
