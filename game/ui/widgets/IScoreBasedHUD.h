#pragma once

#include <cstdint>

namespace engine {
class Button;
}

namespace Root {

class ROOT_Clock;

// What the in-game menu needs of a score-based HUD, which the levels framework builds on ROOT_HUD.
class IScoreBasedHUD {
public:
    // Counts `score` added points up on the score label.
    virtual void UpdateScoreLabel(uint32_t score) = 0;
    // The level clock the HUD shows; none when it has none.
    virtual ROOT_Clock* Clock() const = 0;
    // The button that opens the settings; none when the HUD has none.
    virtual engine::Button* MenuButton() const = 0;

protected:
    ~IScoreBasedHUD() = default;
};

}  // namespace Root
