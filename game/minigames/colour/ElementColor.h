#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/reflected.h"

namespace Minigames {

// One colour the colour-order minigame offers or hides in its code. Colours compare by their name;
// every tint they give is fully opaque.
struct ElementColor : public engine::Reflected {
    bool isActive = false;                 // offered: it has a button
    std::string colorType;                 // the colour's name ("Red", "Blue"...)
    engine::Color testColor;               // tint of its button and of the slots it fills
    engine::Ptr<engine::GameObject> Tr;    // its button

    void SetTransform(engine::GameObject* tr) { Tr = tr; }
    engine::Color GetColor() {
        testColor.a = 1;
        return testColor;
    }
    void SetColor(engine::Color color) { testColor = {color.r, color.g, color.b, 1}; }

    void fields(engine::Fields& f) override {
        f("isActive", isActive)("colorType", colorType)("testColor", testColor)("Tr", Tr);
    }
};

}  // namespace Minigames
