#pragma once

#include <string>

#include "engine/core/component.h"

namespace Root {

// One level on the map's level bar: its number, a skin by its state (current, unlocked, debug), the
// stars earned and the unlock and score animations. Each game mode derives its own button.
class ROOT_LevelButton : public engine::Component {
public:
    // Applies a state: "Current" or "Unlocked"; the modes pass their own.
    virtual void SetButton(const std::string& buttonState);
};

}  // namespace Root
