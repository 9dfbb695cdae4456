/*
 * Keeps one label in step with the current language. Start and update both try to initialise it
 * until the language configuration exists; it then records the label's first look, registers for
 * later changes and applies the current language at once. From then on the language manager calls
 * ChangeFont on each language change.
 */
#include "game/content/ROOT_LanguageFontHandler.h"

#include "engine/core/methods.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguageFontHandler, engine::Component)

namespace {

bool LanguageConfigured() {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs && configs->LanguageConfig();
}

}  // namespace

void ROOT_LanguageFontHandler::TryInit() {
    // Update calls this every frame, so the mark keeps the label from being set up twice.
    if (_initialized || !LanguageConfigured()) return;
    Init();
}

void ROOT_LanguageFontHandler::Init() {
    _skinableText = ROOT_LanguageManager::SkinnedPart(gameObject(), SkinTextMethod);
    _text = getComponent<engine::Text>();
    if (const engine::Text* text = _text.get()) {
        // Recorded before ChangeFont below overwrites them; they are what the label falls back to.
        _originalFont = text->font();
        _originalFontSize = text->fontSize();
        _originalFontStyle = text->fontStyle();
    }
    if (ROOT_LanguageManager* languages = Managers::LanguageManager()) languages->RegisterFontHandler(this);
    ChangeFont(CONSTANTS::LANGUAGE());
    _initialized = true;
}

void ROOT_LanguageFontHandler::ChangeFont(Language language) {
    if (engine::Component* skinned = _skinableText.get()) {
        // The skin decides the whole look here, so the font, size and style overrides are not
        // applied to a skinnable label.
        engine::Methods::invoke(*skinned, SkinTextMethod);
        return;
    }
    engine::Text* text = _text.get();
    if (!text) return;
    const ROOT_LanguageManager* languages = Managers::LanguageManager();
    const engine::Font* font = languages ? languages->LanguageFont().get() : nullptr;
    if (font) {
        text->setFont(font->name());
    } else if (!_originalFont.empty()) {
        // Without this a label would keep the previous language's font when the new one has none.
        text->setFont(_originalFont);
    }
    text->setFontSize(GetFontSize(language));
    text->setFontStyle(GetFontStyle(language));
}

int ROOT_LanguageFontHandler::GetFontSize(Language language) const {
    const FontSizeOverride* found = OverrideOf(language);
    return found ? found->FontSize() : _originalFontSize;
}

engine::Text::FontStyle ROOT_LanguageFontHandler::GetFontStyle(Language language) const {
    const FontSizeOverride* found = OverrideOf(language);
    return found ? found->Style() : _originalFontStyle;
}

const FontSizeOverride* ROOT_LanguageFontHandler::OverrideOf(Language language) const {
    // The first match wins, so a second entry for the same language has no effect.
    for (const FontSizeOverride& entry : fontSizes) {
        if (entry.Language() == language) return &entry;
    }
    return nullptr;
}

}  // namespace Root
