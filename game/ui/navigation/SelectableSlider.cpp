#include "game/ui/navigation/SelectableSlider.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Slider.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableSlider, SelectableObject)

namespace {

bool RunsHorizontally(engine::SlideDirection direction) {
    return direction == engine::SlideDirection::LeftToRight || direction == engine::SlideDirection::RightToLeft;
}

// +1 a step up, -1 a step down, 0 not along the slider.
int Steps(bool horizontal, AxisDirection direction) {
    const AxisDirection up = horizontal ? AxisDirection::E : AxisDirection::N;
    const AxisDirection down = horizontal ? AxisDirection::W : AxisDirection::S;
    return direction == up ? 1 : direction == down ? -1 : 0;
}

}  // namespace

void SelectableSlider::fields(engine::Fields& f) {
    SelectableObject::fields(f);
    f("numberOfSteps", numberOfSteps)("_slider", _slider);
}

void SelectableSlider::awake() {
    SelectableObject::awake();
    if (!_slider) _slider = getComponent<Slider>();
}

engine::Selectable* SelectableSlider::Selectable() const { return _slider.get(); }

bool SelectableSlider::CheckIfActive() const {
    Slider* slider = _slider.get();
    return gameObject().activeInHierarchy() && slider && slider->enabled() && slider->interactable() &&
           slider->IsFullyVisible();
}

bool SelectableSlider::TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                          ActionButtonEventType /*eventType*/) {
    Slider* slider = _slider.get();
    if (!slider) return false;
    // A held stick is taken, so the selection never slides off the slider.
    if (direction == previousDirection) return true;
    const int steps = Steps(RunsHorizontally(slider->direction()), direction);
    if (steps == 0) return false;
    slider->setValue(slider->value() + static_cast<float>(steps) / static_cast<float>(numberOfSteps));
    return true;
}

}  // namespace Root
