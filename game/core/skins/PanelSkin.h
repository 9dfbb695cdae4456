#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/ui/image.h"
#include "game/core/skins/PanelSkinType.h"
#include "game/core/skins/TextSkin.h"
#include "game/core/util/Sprite.h"

namespace Root {

// The look panels of one PanelSkinType share: the background and frame images and the label.
struct PanelSkin {
    // One image part. A change flag that is false keeps what the scene placed.
    struct PanelImageSettings {
        bool changeSprite = false;
        std::optional<Sprite> sprite;
        bool changeColor = false;
        engine::Color color = engine::Color::clear();
        engine::Image::Type spriteType = engine::Image::Type::Simple;
    };

    PanelImageSettings backgroundImageSettings;
    PanelImageSettings frameSettings;
    TextSkin buttonText;
};

}  // namespace Root
