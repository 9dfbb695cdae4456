#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "game/core/CONSTANTS.h"

namespace Root {

// On a label: uses the current language's font, or the font it had at first when the language has none.
class ROOT_LanguageFontHandler : public engine::Component {
public:
    // Applies the language manager's font for the language.
    virtual void ChangeFont(CONSTANTS::SupportedLanguages language);

protected:
    void awake() override;
    // Registers with the language manager once it is there, and applies the current language.
    void start() override;

private:
    engine::Ptr<engine::Text> _text;
    std::string _originalFont;
};

}  // namespace Root
