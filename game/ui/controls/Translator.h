#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "game/core/util/CONSTANTS.h"

namespace engine {
class Text;
}

namespace Root {

// Puts the translation of its label's key into the label and keeps it translated: a static one once
// the label holds a new key, a dynamic one also whenever it is enabled; both again on a language change.
class Translator : public engine::Component {
public:
    enum class Type { Static = 0, Dynamic = 1 };
    ENGINE_ENUM_MEMBER(Type, {"Static", Type::Static}, {"Dynamic", Type::Dynamic})

    Type type = Type::Static;

    void fields(engine::Fields& f) override;

    // Once: joins the language changes and finds the label.
    void Init();
    // The label's text (with usePreviousText and an earlier translation, the last key) becomes its
    // translation; counts as translated afterwards either way.
    void Translate(bool usePreviousText);
    void Refresh();
    void OnLanguageChanged(CONSTANTS::SupportedLanguages oldLang, CONSTANTS::SupportedLanguages newLang);
    // The label holds something that is neither the last key nor the last translation.
    bool CheckIfTextWasModified() const;
    bool Initialized() const { return _initialized; }

protected:
    void awake() override { Init(); }
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void JoinLanguageChanges();
    // The plain label when there is one, else the rich-text one; none without either.
    engine::Text* Label() const;

    bool _staticTranslated = false;
    std::string _lastTranslatedText;
    std::string _lastTranslationResult;
    engine::Ptr<engine::Text> _textObject;
    // A second label (the curved rich-text one) the scene names; used when the object has no plain one.
    engine::Ptr<engine::Text> _textMeshProObject;
    bool _initialized = false;
    bool _joinedLanguageChanges = false;  // not saved: each instance joins for itself
    engine::Subscription _languageChanged;
};

}  // namespace Root
