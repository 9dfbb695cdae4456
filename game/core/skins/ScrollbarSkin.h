#pragma once

#include "engine/ui/slide_direction.h"
#include "game/core/skins/ImageSkin.h"
#include "game/core/skins/ScrollbarSkinType.h"

namespace Root {

// The look scroll bars of one ScrollbarSkinType share: the track and the handle. The direction is
// carried, never applied.
struct ScrollbarSkin {
    engine::SlideDirection sliderDirection = engine::SlideDirection::LeftToRight;
    ImageSkin background;
    ImageSkin handle;
};

}  // namespace Root
