#include "game/content/ROOT_LanguageFontHandler.h"

#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguageFontHandler, engine::Component)

void ROOT_LanguageFontHandler::awake() {
    _text = getComponent<engine::Text>();
    if (const engine::Text* text = _text.get()) _originalFont = text->font();
}

void ROOT_LanguageFontHandler::start() {
    if (ROOT_LanguageManager* languages = Managers::LanguageManager()) languages->RegisterFontHandler(this);
    ChangeFont(CONSTANTS::LANGUAGE());
}

void ROOT_LanguageFontHandler::ChangeFont(CONSTANTS::SupportedLanguages /*language*/) {
    engine::Text* text = _text.get();
    if (!text) return;
    const ROOT_LanguageManager* languages = Managers::LanguageManager();
    const engine::Font* font = languages ? languages->LanguageFont().get() : nullptr;
    text->setFont(font ? font->name() : _originalFont);
}

}  // namespace Root
