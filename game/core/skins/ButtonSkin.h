#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/media/material.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/core/skins/TextSkin.h"
#include "game/core/util/Sprite.h"

namespace Root {

// The look buttons of one ButtonSkinType share: one settings record per image part, the colour block of
// the transitions and the label's text record.
struct ButtonSkin {
    // One image part. A change flag that is false keeps what the scene placed.
    struct ButtonImageSettings {
        bool changeSprite = false;
        std::optional<Sprite> sprite;
        bool changeColor = false;
        engine::Color color = engine::Color::clear();
        bool changeMaterial = false;
        std::shared_ptr<engine::Material> material;
        engine::Image::Type spriteType = engine::Image::Type::Simple;
    };

    // Every colour, the multiplier and the fade duration zero.
    static engine::ColorBlock EmptyColorBlock() {
        engine::ColorBlock block;
        block.normalColor = block.highlightedColor = block.pressedColor = engine::Color::clear();
        block.selectedColor = block.disabledColor = engine::Color::clear();
        block.colorMultiplier = 0;
        block.fadeDuration = 0;
        return block;
    }

    ButtonImageSettings backgroundImageSettings;
    engine::ColorBlock backgroundColorBlock = EmptyColorBlock();
    ButtonImageSettings selectionFrameSettings;
    ButtonImageSettings frameSettings;
    ButtonImageSettings shineSettings;
    ButtonImageSettings shadowSettings;
    ButtonImageSettings highlightSettings;
    ButtonImageSettings iconSettings;
    TextSkin buttonText;
};

}  // namespace Root
