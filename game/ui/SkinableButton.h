#pragma once

#include <optional>

#include "engine/core/event.h"
#include "game/core/Sprite.h"
#include "game/ui/Button.h"
#include "game/ui/ButtonSkinType.h"

namespace Root {

// A button that takes its look from a skin. So far its skin, its icon image and its click handlers.
class SkinableButton : public Button {
public:
    void SetSkin(ButtonSkinType buttonSkinType) { skin = buttonSkinType; }
    ButtonSkinType Skin() const { return skin; }

    std::optional<Sprite> icon;  // the icon image's sprite; none shows no icon
    engine::Event<> onClick;

private:
    ButtonSkinType skin = ButtonSkinType::none;
};

}  // namespace Root
