#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/data/enums.h"

namespace Root {

// Keys of the text skins; scene data names them by number. Only the "no skin" value is named so far.
enum class TextSkinType { none = 0 };
ENGINE_ENUM(TextSkinType, {"none", TextSkinType::none})

// The look skinnable texts of one TextSkinType share. So far: the font and the colour.
struct TextSkin {
    std::string fontName;          // empty keeps the text's own font
    engine::Color color;           // white by default
};

}  // namespace Root
