#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, Mask, Component)
ENGINE_REGISTER(engine, RectMask2D, Mask)

const Mask* Mask::on(const GameObject& object) {
    for (const Mask* mask : object.getComponents<Mask>()) {
        if (mask->enabled()) return mask;
    }
    return nullptr;
}

void Mask::fields(Fields& f) { f("showMaskGraphic", showMaskGraphic); }

}  // namespace engine
