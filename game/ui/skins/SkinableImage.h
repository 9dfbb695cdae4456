#pragma once

#include "game/core/skins/ImageSkin.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinableControl.h"

namespace Root {

class SkinableImage;
using SkinableImageBase = SkinableControl<SkinableImage, Image, ImageSkin, ImageSkinType, &ROOT_UIConfig::GetImageSkin,
                                          WithoutGameRecord::Forget>;

// An image that takes its look from the image skin of its type.
class SkinableImage : public SkinableImageBase {
public:
    ImageSkinType imageSkinType = ImageSkinType::None;
    static constexpr auto TypeField = &SkinableImage::imageSkinType;
    static constexpr const char* TypeFieldName = "imageSkinType";
};

}  // namespace Root
