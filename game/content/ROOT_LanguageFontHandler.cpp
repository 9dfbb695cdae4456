#include "game/content/ROOT_LanguageFontHandler.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguageFontHandler, engine::Component)

void ROOT_LanguageFontHandler::awake() {
    _text = getComponent<engine::Text>();
    const engine::Text* text = _text.get();
    if (!text) return;
    _originalFont = text->font();
    _originalSize = text->fontSize();
    _originalStyle = text->fontStyle();
}

void ROOT_LanguageFontHandler::start() {
    if (ROOT_LanguageManager* languages = Managers::LanguageManager()) languages->RegisterFontHandler(this);
    ChangeFont(CONSTANTS::LANGUAGE());
}

void ROOT_LanguageFontHandler::ChangeFont(CONSTANTS::SupportedLanguages language) {
    engine::Text* text = _text.get();
    if (!text) return;
    const ROOT_LanguageManager* languages = Managers::LanguageManager();
    const engine::Font* font = languages ? languages->LanguageFont().get() : nullptr;
    text->setFont(font ? font->name() : _originalFont);
    const LanguageFontVariant* variant = VariantOf(language);
    text->setFontSize(variant ? variant->size : _originalSize);
    text->setFontStyle(variant ? variant->style : _originalStyle);
}

const LanguageFontVariant* ROOT_LanguageFontHandler::VariantOf(CONSTANTS::SupportedLanguages language) const {
    const LanguageFontVariant* found = nullptr;
    for (const LanguageFontVariant& variant : languageVariants) {
        if (variant.language == language) found = &variant;
    }
    return found;
}

}  // namespace Root
