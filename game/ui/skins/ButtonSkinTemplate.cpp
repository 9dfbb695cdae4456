/*
 * Copies the look of a button set up in the interface into the skin records of the listed button
 * types. The four change flags choose which groups are copied; WriteRecords finds the button, then
 * fills every record from that same button through one shared part reader.
 */
#include "game/ui/skins/ButtonSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Button.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ButtonSkinTemplate, SkinTemplate)

namespace {

// The colour block of the transitions; the selected colour and the fade duration stay zero.
engine::ColorBlock TransitionColors(const engine::ColorBlock& colors) {
    engine::ColorBlock block = ButtonSkin::EmptyColorBlock();
    block.normalColor = colors.normalColor;
    block.pressedColor = colors.pressedColor;
    block.highlightedColor = colors.highlightedColor;
    block.disabledColor = colors.disabledColor;
    block.colorMultiplier = colors.colorMultiplier;
    return block;
}

}  // namespace

void ButtonSkinTemplate::fields(engine::Fields& f) {
    f("_button", _button)("changeSprite", changeSprite)("changeColor", changeColor)("changeText", changeText)(
        "changeMaterial", changeMaterial)("buttonSkinTypes", buttonSkinTypes);
}

void ButtonSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    const Button* button = OwnControl(_button);
    // Without a button the records stay as they are.
    if (!button) return;
    const auto readPart = [this](const engine::Image* image, ButtonSkin::ButtonImageSettings& settings) {
        SkinParts::ReadPartSettings(image, settings, changeSprite, changeColor);
        // Sprite and colour are read before this check, so they do not depend on changeMaterial; a
        // missing image leaves the material settings untouched.
        if (!changeMaterial || !image) return;
        settings.changeMaterial = true;
        settings.material = image->material;
    };
    ForEachRecord(skin, &ROOT_UIConfig::GetButtonSkin, buttonSkinTypes, [&](ButtonSkin& record) {
        readPart(button->selectionFrame.get(), record.selectionFrameSettings);
        for (const Button::Part& part : Button::ShownParts()) {
            // Each part pairs a Button member pointer with the ButtonSkin member pointer of its
            // settings, so one loop copies them all; a mismatched pair would put one part's look
            // into another's settings.
            readPart((button->*part.image).get(), record.*part.settings);
        }
        if (changeColor) record.backgroundColorBlock = TransitionColors(button->colors);
        if (changeText && button->text) SkinParts::ReadTextLook(*button->text, record.buttonText);
    });
}

}  // namespace Root
