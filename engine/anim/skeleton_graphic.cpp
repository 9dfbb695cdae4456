/*
 * Registers the canvas version of the skeleton component and declares Graphic's fields before the
 * player's.
 */
#include "engine/anim/skeleton_graphic.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, SkeletonGraphic, Graphic)

void SkeletonGraphic::fields(Fields& fields) {
    Graphic::fields(fields);
    declareFields(fields);
}

}  // namespace engine
