#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/data/fields.h"

namespace Root {

// One key screen ratio with the camera size and position that frame the scene well at it, and the
// HUD offsets there. Shared by reference: a location may use the very objects of the game-wide set.
class AspectRatioSettings : public engine::Reflected {
public:
    float aspectX = 0;  // the ratio's width part, e.g. 16
    float aspectY = 0;  // the ratio's height part, e.g. 9
    float cameraSize = 0;  // half the visible height, world units
    engine::Vector2 cameraPosition;
    engine::Vector2 objectivesUIOffset;
    engine::Vector2 boosterUIOffset;
    float minBonusLabelCanvasOffset = 0;

    AspectRatioSettings() = default;
    AspectRatioSettings(float x, float y, float size, engine::Vector2 position)
        : aspectX(x), aspectY(y), cameraSize(size), cameraPosition(position) {}

    // aspectX / aspectY; 0 for a ratio without height, so unset entries order last instead of as NaN.
    float Value() const { return aspectY == 0 ? 0 : aspectX / aspectY; }
    float AdditionalHudWidth() const { return additionalHudWidth; }
    void SetAdditionalHudWidth(float value) { additionalHudWidth = value; }

    // "name: value, " for every public field in declaration order.
    std::string ToString();

    void fields(engine::Fields& f) override;

private:
    void publicFields(engine::Fields& f);

    float additionalHudWidth = 0;  // extra HUD width at this ratio
};

}  // namespace Root
