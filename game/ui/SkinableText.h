#pragma once

#include "game/core/TextSkin.h"
#include "game/ui/SkinableControl.h"
#include "game/ui/Text.h"

namespace Root {

class SkinableText;
using SkinableTextBase = SkinableControl<SkinableText, Text, TextSkin, TextSkinType, &ROOT_UIConfig::GetTextSkin,
                                         WithoutGameRecord::CacheEmpty>;

// A label that takes its look from the text skin of its type.
class SkinableText : public SkinableTextBase {
public:
    TextSkinType skinType = TextSkinType::none;
    static constexpr auto TypeField = &SkinableText::skinType;
    static constexpr const char* TypeFieldName = "skinType";
};

}  // namespace Root
