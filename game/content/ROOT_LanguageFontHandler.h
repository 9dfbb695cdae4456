#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/ui/text.h"
#include "game/content/LanguageFontVariant.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

// On a label: uses the current language's font, or the font it had at first when the language has none,
// at the language's own size and style when it has a variant (the label's first ones otherwise).
class ROOT_LanguageFontHandler : public engine::Component {
public:
    std::vector<LanguageFontVariant> languageVariants;

    void fields(engine::Fields& f) override { f("languageVariants", languageVariants); }

    // Applies the language manager's font and the language's variant.
    virtual void ChangeFont(CONSTANTS::SupportedLanguages language);

protected:
    void awake() override;
    // Registers with the language manager once it is there, and applies the current language.
    void start() override;

private:
    // The last variant of the language; none without one.
    const LanguageFontVariant* VariantOf(CONSTANTS::SupportedLanguages language) const;

    engine::Ptr<engine::Text> _text;
    std::string _originalFont;
    int _originalSize = 0;
    engine::Text::FontStyle _originalStyle = engine::Text::FontStyle::Normal;
};

}  // namespace Root
