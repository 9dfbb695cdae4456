#pragma once

#include "game/core/skins/ButtonSkin.h"
#include "game/ui/controls/Button.h"
#include "game/ui/skins/SkinableControl.h"

namespace Root {

class SkinableButton;
using SkinableButtonBase = SkinableControl<SkinableButton, Button, ButtonSkin, ButtonSkinType,
                                           &ROOT_UIConfig::GetButtonSkin, WithoutGameRecord::Forget>;

// A button that takes its look from the button skin of its type.
class SkinableButton : public SkinableButtonBase {
public:
    ButtonSkinType skinType = ButtonSkinType::none;
    static constexpr auto TypeField = &SkinableButton::skinType;
    static constexpr const char* TypeFieldName = "skinType";
};

}  // namespace Root
