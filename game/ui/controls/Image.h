#pragma once

#include "engine/ui/image.h"
#include "game/core/skins/ImageSkin.h"

namespace Root {

// The game's image: the toolkit's image that an image record can restyle.
class Image : public engine::Image {
public:
    // With changeSprite the sprite and draw type, with changeColor the colour; then the image stays
    // enabled only if it was and now shows a sprite. Nothing for none or once destroyed.
    virtual void UISkin(const ImageSkin* skin);
};

}  // namespace Root
