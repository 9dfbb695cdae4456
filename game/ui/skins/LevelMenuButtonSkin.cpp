/*
 * Dresses a button by name: SetButtonState walks the image parts and has SetImageFromArray ask the
 * UI manager for a sprite and a colour for each, then gives the label its text skin. Nothing is
 * remembered between calls, so a part whose skin changes nothing keeps the sprite and colour of
 * the state before.
 */
#include "game/ui/skins/LevelMenuButtonSkin.h"

#include <array>
#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableText.h"

namespace Root {

ENGINE_REGISTER(Root, LevelMenuButtonSkin, engine::Component)

void LevelMenuButtonSkin::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("background", background)("frame", frame)("shadow", shadow)("shine", shine)("highlight", highlight)(
        "icon", icon)("text", text);
}

void LevelMenuButtonSkin::SetButtonState(const std::string& type, const std::string& state) {
    // An unset part goes in as null and is passed over by SetImageFromArray.
    const std::array<std::pair<const char*, engine::Image*>, 6> parts{{{"Background", background.get()},
                                                                       {"Frame", frame.get()},
                                                                       {"Shadow", shadow.get()},
                                                                       {"Shine", shine.get()},
                                                                       {"Highlight", highlight.get()},
                                                                       {"Icon", icon.get()}}};
    for (const auto& [element, image] : parts) SetImageFromArray(type, element, state, image);
    if (SkinableText* label = text.get()) {
        // Type "Play" with state "Locked" asks for the text skin "PlayTextLocked".
        label->SetSkin(FUNCTIONS::UI::SkinTypes::GetTextSkinType(type + "Text" + state));
    }
}

void LevelMenuButtonSkin::SetImageFromArray(const std::string& buttonType, const std::string& buttonElement,
                                            const std::string& buttonState, engine::Image* img) {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!ui || !img) return;
    bool changeSprite = false;
    bool changeColor = false;
    const std::optional<Sprite> sprite = ui->GetButtonSprites(buttonType, buttonElement, buttonState, changeSprite);
    const engine::Color color = ui->GetButtonColors(buttonType, buttonElement, buttonState, changeColor);
    if (changeColor) img->color = color;
    // A skin may change the sprite to none: EngineSprite then gives null, and the image is
    // disabled below.
    if (changeSprite) img->setSprite(SkinParts::EngineSprite(sprite));
    img->setNativeSize();
    // Set both ways, so an image hidden by one state returns when a later one gives it a sprite.
    img->setEnabled(img->sprite() != nullptr);
}

}  // namespace Root
