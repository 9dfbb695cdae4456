/*
 * Writes the greyscale strength into a shared material, so everything drawing with that material
 * changes together. Without one, nothing happens.
 */
#include "game/ui/controls/ROOT_Greyscale.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Greyscale, engine::Component)

void ROOT_Greyscale::fields(engine::Fields& f) { f("greyscaleMaterial", greyscaleMaterial); }

void ROOT_Greyscale::SetPower(float power) {
    if (!material) material = greyscaleMaterial;
    if (material) material->setFloat("_Power", power);
}

}  // namespace Root
