#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

// The languages the game offers, where their sheets are and which font each one uses.
class LanguageConfig : public engine::Component {
public:
    using Language = CONSTANTS::SupportedLanguages;

    struct LanguageFont : engine::Reflected {
        Language language = Language::en;
        std::string fontName;

        void fields(engine::Fields& f) override { f("language", language)("fontName", fontName); }
    };

    std::string langDocument;        // spreadsheet id of the game's language sheets
    std::string commonLangDocument;  // spreadsheet id of the shared language sheets
    std::vector<Language> supportedLanguages;
    bool useSystemLangOnMobile = true;
    Language defaultLanguage = Language::en;
    std::vector<LanguageFont> languageFonts;

    void fields(engine::Fields& f) override;

    const std::vector<Language>& SupportedLanguages() const { return supportedLanguages; }
    // On a phone, the device's language when it is offered; otherwise defaultLanguage.
    Language DefaultLanguage() const;
    // The font of the first item for the language; "" when none.
    std::string GetFontNameByLanguage(Language language) const;
};

}  // namespace Root
