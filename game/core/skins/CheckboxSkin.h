#pragma once

#include "game/core/skins/CheckboxSkinType.h"
#include "game/core/skins/ImageSkin.h"

namespace Root {

// The look checkboxes of one CheckboxSkinType share: an image record per part.
struct CheckboxSkin {
    ImageSkin background;
    ImageSkin frame;
    ImageSkin checkmark;
};

}  // namespace Root
