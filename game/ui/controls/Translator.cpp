/*
 * Treats the label's text as a translation key and replaces it with the result, remembering both.
 * Each update compares the label with that pair to notice text set from elsewhere, which then
 * becomes the next key. A language change translates the remembered key again, because by then the
 * label shows a translation and not the key.
 */
#include "game/ui/controls/Translator.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/skins/UISkins.h"

namespace Root {

ENGINE_REGISTER(Root, Translator, engine::Component)

void Translator::fields(engine::Fields& f) {
    f("type", type)("_staticTranslated", _staticTranslated)("_lastTranslatedText", _lastTranslatedText);
    f("_lastTranslationResult", _lastTranslationResult)("_textObject", _textObject);
    f("_textMeshProObject", _textMeshProObject)("_initialized", _initialized);
}

void Translator::Init() {
    JoinLanguageChanges();
    if (_initialized) return;
    // A label already set is kept; the lookup only fills a gap.
    if (!_textObject) _textObject = getComponent<engine::Text>();
    _initialized = true;
}

// Apart from the initialised flag: a copy of an initialised translator carries the flag but must still
// join on its own.
void Translator::JoinLanguageChanges() {
    if (_joinedLanguageChanges) return;
    ROOT_EventManager* events = Managers::EventManager();
    // The joined flag stays unset without an event manager, so a later Init tries again.
    if (!events) return;
    _languageChanged = events->LanguageChanged.subscribe(this, &Translator::OnLanguageChanged);
    _joinedLanguageChanges = true;
}

// Ends the subscription along with the component, so a later language change doesn't reach a
// destroyed one.
void Translator::onDestroy() { _languageChanged.reset(); }

engine::Text* Translator::Label() const { return _textObject ? _textObject.get() : _textMeshProObject.get(); }

void Translator::onEnable() {
    Init();
    if (type == Type::Dynamic) Translate(false);
}

void Translator::update() {
    // Text is left alone until the UI has been initialised.
    if (!UISkins::UIInitialized()) return;
    // A static translator stops checking after its first Translate; a dynamic one goes on.
    if ((type == Type::Dynamic || !_staticTranslated) && CheckIfTextWasModified()) Translate(false);
}

bool Translator::CheckIfTextWasModified() const {
    const engine::Text* label = Label();
    if (!label) return false;
    // After "KEY" has become "Play", either text counts as unmodified; a label set to "Exit"
    // matches neither and is translated.
    return label->text() != _lastTranslatedText && label->text() != _lastTranslationResult;
}

void Translator::Translate(bool usePreviousText) {
    if (engine::Text* label = Label()) {
        // Falls back to the label's text when nothing has been translated yet.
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
    // An event naming the same language twice changes nothing.
    if (oldLang != newLang) Translate(true);
}

}  // namespace Root
