/*
 * Copies the look of one label into the skin records of the listed text types. The label's own
 * look goes in first, then the effects asked for, and last the variant of the current language,
 * which overwrites font, size and style. That order matters, because the later steps write over
 * fields the first one fills.
 */
#include "game/ui/skins/TextSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/effects.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, TextSkinTemplate, SkinTemplate)

void TextSkinTemplate::fields(engine::Fields& f) {
    f("textSkinTypes", textSkinTypes)("_text", _text)("languageDependent", languageDependent)(
        "changeGradient", changeGradient)("changeShadowColor", changeShadowColor)("changeOutline", changeOutline)(
        "languageVariants", languageVariants);
}

void TextSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    const engine::Text* text = OwnControl(_text);
    if (!text) return;
    ForEachRecord(skin, &ROOT_UIConfig::GetTextSkin, textSkinTypes, [&](TextSkin& record) {
        SkinParts::ReadTextLook(*text, record);
        if (changeGradient) {
            // The flag is set even when the label has no gradient; the record's gradient is then
            // left as it was.
            record.changeGradient = true;
            if (auto* gradient = text->getComponent<engine::Gradient>()) record.gradient = gradient;
        }
        if (changeShadowColor) {
            record.changeShadowColor = true;
            // The exact match keeps a component of a class derived from Shadow from being taken
            // for the shadow.
            if (auto* shadow = text->getComponent<engine::Shadow, engine::Match::Exact>()) record.shadow = shadow;
        }
        if (changeOutline) {
            record.changeOutline = true;
            if (auto* outline = text->getComponent<engine::Outline>()) record.outline = outline;
        }
        if (!languageDependent) return;
        for (const LanguageFontVariant& variant : languageVariants) {
            if (variant.language != CONSTANTS::LANGUAGE()) continue;
            // A language without a font of its own keeps the font read from the label, but still
            // takes the variant's size and style.
            if (std::string font = LanguageFont(); !font.empty()) record.textFont = std::move(font);
            record.changeSize = true;
            record.textSize = variant.size;
            record.style = variant.style;
        }
    });
}

std::string TextSkinTemplate::LanguageFont() const {
    const ROOT_LanguageManager* languages = Managers::LanguageManager();
    const engine::Font* font = languages ? languages->LanguageFont().get() : nullptr;
    return font ? font->name() : "";
}

}  // namespace Root
