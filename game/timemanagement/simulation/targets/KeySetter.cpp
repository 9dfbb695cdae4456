#include "game/timemanagement/simulation/targets/KeySetter.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, KeySetter, TimeManagement::Mechanics)

void KeySetter::fields(engine::Fields& f) {
    Mechanics::fields(f);
    f("variantSwitch", variantSwitch);
}

}  // namespace TimeManagement
