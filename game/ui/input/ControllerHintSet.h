#pragma once

#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "game/ui/input/InputTypes.h"

namespace engine {
class RectTransform;
}

namespace Root {

// One player's glyphs of the controller's face buttons, shown next to what a button would press.
class ControllerHintSet : public engine::Reflected {
public:
    engine::Ptr<engine::RectTransform> controllerHintUp;
    engine::Ptr<engine::RectTransform> controllerHintDown;
    engine::Ptr<engine::RectTransform> controllerHintRight;
    engine::Ptr<engine::RectTransform> controllerHintLeft;
    engine::Ptr<engine::RectTransform> controllerHintAny;  // for an object that takes any button

    void fields(engine::Fields& f) override;

    // The glyph of a face button; the "any" glyph for None.
    engine::RectTransform* HintFor(ActionButtonType button) const;
    // Deactivates all five.
    void Hide();
};

}  // namespace Root
