#pragma once

#include "game/core/skins/CheckboxSkin.h"
#include "game/ui/controls/Checkbox.h"
#include "game/ui/skins/SkinableControl.h"

namespace Root {

class SkinableCheckbox;
using SkinableCheckboxBase = SkinableControl<SkinableCheckbox, Checkbox, CheckboxSkin, CheckboxSkinType,
                                             &ROOT_UIConfig::GetCheckboxSkin, WithoutGameRecord::CacheEmpty>;

// A checkbox that takes its look from the checkbox skin of its type.
class SkinableCheckbox : public SkinableCheckboxBase {
public:
    CheckboxSkinType skinType = CheckboxSkinType::None;
    static constexpr auto TypeField = &SkinableCheckbox::skinType;
    static constexpr const char* TypeFieldName = "skinType";
};

}  // namespace Root
