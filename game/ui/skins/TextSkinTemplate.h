#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/content/LanguageFontVariant.h"
#include "game/core/skins/TextSkinType.h"
#include "game/ui/skins/SkinTemplate.h"

namespace Root {

// Text records from its label: font, colour, size, style and outline, its effects when asked for, and
// the current language's size and style. Written again on every language's fonts.
class TextSkinTemplate : public SkinTemplate {
public:
    using LanguageFontVariant = Root::LanguageFontVariant;

    std::vector<TextSkinType> textSkinTypes;
    bool languageDependent = false;
    bool changeGradient = false;
    bool changeShadowColor = false;
    bool changeOutline = false;
    std::vector<LanguageFontVariant> languageVariants;

    void fields(engine::Fields& f) override;
    void Refresh() override { WriteRecordsAgain(); }

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    // The current language's own font; empty when it has none.
    std::string LanguageFont() const;

    engine::Ptr<engine::Text> _text;
};

}  // namespace Root
