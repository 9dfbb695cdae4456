#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// The how-to-play panel of the settings popup. Only the hint record the main configuration lists is
// declared so far; the panel itself comes with the UI toolkit.
class HowToPlayPanel : public engine::Component {
public:
    // One hint of the panel: its text and picture (a sprite name until the engine has sprites).
    struct HowToPlayHint : engine::Reflected {
        std::string Text;
        std::string Sprite;

        void fields(engine::Fields& f) override { f("Text", Text)("Sprite", Sprite); }
    };
};

}  // namespace Root
