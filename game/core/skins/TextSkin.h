#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"
#include "game/core/skins/TextSkinType.h"

namespace Root {

// The look texts of one TextSkinType share. A change flag that is false keeps what the scene placed;
// the effects are those of the template's own text, whose values are copied.
struct TextSkin {
    std::string textFont;  // empty: none; applied whenever set
    bool changeColor = false;
    engine::Color textColor = engine::Color::clear();
    bool changeSize = false;
    int textSize = 0;
    bool changeStyle = false;
    engine::Text::FontStyle style = engine::Text::FontStyle::Normal;
    bool changeOutline = false;
    engine::Vector2 outlineDistance;
    engine::Color outlineColor = engine::Color::clear();
    bool changeGradient = false;
    engine::Ptr<engine::Gradient> gradient;
    bool changeShadowColor = false;
    engine::Ptr<engine::Shadow> shadow;
    engine::Ptr<engine::Outline> outline;
};

}  // namespace Root
