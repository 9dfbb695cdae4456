#pragma once

#include "game/core/skins/TextSkin.h"
#include "game/ui/controls/Text.h"
#include "game/ui/skins/SkinableControl.h"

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
