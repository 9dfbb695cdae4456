/*
 * Listens to the slider from waking on and turns its own transform about z at each value change;
 * with no slider set it stays still.
 */
#include "game/ui/controls/RadialSliderHandle.h"

#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/slider.h"

namespace Root {

ENGINE_REGISTER(Root, RadialSliderHandle, engine::Component)

void RadialSliderHandle::fields(engine::Fields& f) { f("slider", slider); }

void RadialSliderHandle::awake() {
    engine::Slider* control = slider.get();
    if (control) control->onValueChanged().addListener(this, &RadialSliderHandle::OnSliderUpgrade);
}

// A negative z angle turns clockwise: 0.25 gives -90 degrees.
void RadialSliderHandle::OnSliderUpgrade(float value) { transform().setLocalEulerAngles({0, 0, -360.0f * value}); }

}  // namespace Root
