#pragma once

#include "engine/data/fields.h"
#include "engine/data/reflected.h"
#include "engine/ui/text.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

// A language's own font size and style for a label.
struct LanguageFontVariant : engine::Reflected {
    CONSTANTS::SupportedLanguages language{};
    int size = 0;
    engine::Text::FontStyle style = engine::Text::FontStyle::Normal;

    void fields(engine::Fields& f) override { f("language", language)("size", size)("style", style); }
};

}  // namespace Root
