#pragma once

#include <cstdint>

#include "engine/ui/image.h"
#include "engine/ui/slide_direction.h"
#include "game/core/skins/ImageSkin.h"
#include "game/core/skins/SliderSkinType.h"

namespace Root {

// The look sliders of one SliderSkinType share: four image records and, with changeSliderType, how the
// fill image fills (and, with overrideFillDirection, which way the slider runs).
struct SliderSkin {
    bool changeSliderType = false;
    engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Horizontal;
    std::int32_t fillOrigin = 0;
    bool clockwise = false;
    bool overrideFillDirection = false;
    engine::SlideDirection sliderDirection = engine::SlideDirection::LeftToRight;
    ImageSkin background;
    ImageSkin foreground;
    ImageSkin handle;
    ImageSkin fill;
};

}  // namespace Root
