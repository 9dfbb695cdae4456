#pragma once

#include <optional>

#include "game/ui/input/PlatformImageGetter.h"

namespace Root {

// The glyph source of the handheld console: it holds that console's button sprites but answers none
// for every button, so glyphs stay hidden.
class NintendoSwitchImageGetter : public PlatformImageGetter {
public:
    std::optional<Sprite> left, up, right, down;
    std::optional<Sprite> X, Y, A, B;
    std::optional<Sprite> leftSingle, upSingle, rightSingle, downSingle;
    std::optional<Sprite> settings, rightBumper, leftBumper;

    void fields(engine::Fields& f) override;

    std::optional<Sprite> GetSprite(PlatformControllerButton button) const override;
};

}  // namespace Root
