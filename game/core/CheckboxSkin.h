#pragma once

#include "game/core/CheckboxSkinType.h"
#include "game/core/ImageSkin.h"

namespace Root {

// The look checkboxes of one CheckboxSkinType share: an image record per part.
struct CheckboxSkin {
    ImageSkin background;
    ImageSkin frame;
    ImageSkin checkmark;
};

}  // namespace Root
