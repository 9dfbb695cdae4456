#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "engine/data/reflected.h"
#include "engine/ui/text.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

// A language's own font size and style for one label.
struct FontSizeOverride : engine::Reflected {
    CONSTANTS::SupportedLanguages language{};
    int fontSize = 0;
    engine::Text::FontStyle style = engine::Text::FontStyle::Normal;

    void fields(engine::Fields& f) override { f("language", language)("fontSize", fontSize)("style", style); }

    CONSTANTS::SupportedLanguages Language() const { return language; }
    int FontSize() const { return fontSize; }
    engine::Text::FontStyle Style() const { return style; }
};

// On a label: uses the current language's font, or the font it had at first when the language has none,
// at the language's own size and style when it has an override (the label's first ones otherwise).
class ROOT_LanguageFontHandler : public engine::Component {
public:
    using Language = CONSTANTS::SupportedLanguages;

    // The skinnable label's re-skin, called by name.
    static constexpr const char* SkinTextMethod = "SkinText";

    std::vector<FontSizeOverride> fontSizes;

    void fields(engine::Fields& f) override { f("fontSizes", fontSizes); }

    // Remembers the label's font, size and style, registers with the language manager and applies the
    // current language.
    void Init();
    // A skinnable label takes its skin again (the skin knows the language); a plain one the language
    // manager's font and the language's size and style.
    virtual void ChangeFont(Language language);
    // The first override's for the language, else the label's first ones.
    int GetFontSize(Language language) const;
    engine::Text::FontStyle GetFontStyle(Language language) const;
    bool Initialized() const { return _initialized; }

protected:
    void start() override { TryInit(); }
    // Labels made before the language configuration is there wait for it.
    void update() override { TryInit(); }

private:
    void TryInit();
    const FontSizeOverride* OverrideOf(Language language) const;

    engine::Ptr<engine::Component> _skinableText;
    engine::Ptr<engine::Text> _text;
    std::string _originalFont;
    int _originalFontSize = 0;
    engine::Text::FontStyle _originalFontStyle = engine::Text::FontStyle::Normal;
    bool _initialized = false;
};

}  // namespace Root
