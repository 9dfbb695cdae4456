/*
 * Replaces a label's text with its translation and keeps both the source key and the result. Each
 * frame the label is compared with the two, so text set by other code is noticed and translated,
 * while the component's own output is left alone. A language change starts again from the stored
 * key.
 */
#include "game/ui/Translator.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"
#include "game/data/ITranslations.h"
#include "game/ui/UISkins.h"

namespace Root {

ENGINE_REGISTER(Root, Translator, engine::Component)

void Translator::fields(engine::Fields& f) { f("type", type); }

void Translator::Init() {
    // onEnable and Refresh both come through here; the guard keeps the language subscription
    // single.
    if (_initialized) return;
    if (ROOT_EventManager* events = Managers::EventManager()) {
        events->LanguageChanged.subscribe(this, &Translator::OnLanguageChanged);
    }
    _textObject = getComponent<engine::Text>();
    _initialized = true;
}

void Translator::onEnable() {
    Init();
    if (type == Type::Dynamic) Translate(false);
}

void Translator::update() {
    if (!UISkins::UIInitialized()) return;
    // A static label stops being checked after its first Translate; a dynamic one is checked for
    // good.
    if ((type == Type::Dynamic || !_staticTranslated) && CheckIfTextWasModified()) Translate(false);
}

bool Translator::CheckIfTextWasModified() const {
    const engine::Text* label = _textObject.get();
    if (!label) return false;
    // With key "ok" and result "Oui" stored, either text counts as unchanged and "cancel" as new.
    return label->text() != _lastTranslatedText && label->text() != _lastTranslationResult;
}

void Translator::Translate(bool usePreviousText) {
    engine::Text* label = _textObject.get();
    if (label) {
        // After a translation the label holds the result, which is no key, hence the stored one on
        // a language change.
        const std::string key = usePreviousText && !_lastTranslatedText.empty() ? _lastTranslatedText : label->text();
        if (!key.empty()) {
            _lastTranslationResult = ITranslations::Translate(key);
            _lastTranslatedText = key;
            label->setText(_lastTranslationResult);
        }
    }
    _staticTranslated = true;
}

void Translator::Refresh() {
    Init();
    Translate(false);
}

void Translator::OnLanguageChanged(CONSTANTS::SupportedLanguages oldLang, CONSTANTS::SupportedLanguages newLang) {
    if (oldLang != newLang) Translate(true);
}

}  // namespace Root
