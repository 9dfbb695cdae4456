#pragma once

#include "game/core/skins/ScrollbarSkin.h"
#include "game/ui/controls/Scrollbar.h"
#include "game/ui/skins/SkinableControl.h"

namespace Root {

class SkinableScrollbar;
using SkinableScrollbarBase = SkinableControl<SkinableScrollbar, Scrollbar, ScrollbarSkin, ScrollbarSkinType,
                                              &ROOT_UIConfig::GetScrollbarSkin, WithoutGameRecord::CacheEmpty>;

// A scroll bar that takes its look from the scroll bar skin of its type.
class SkinableScrollbar : public SkinableScrollbarBase {
public:
    ScrollbarSkinType skinType = ScrollbarSkinType::none;
    static constexpr auto TypeField = &SkinableScrollbar::skinType;
    static constexpr const char* TypeFieldName = "skinType";
};

}  // namespace Root
