/*
 * Registers a renderer component that shows a skeleton, turns the skeleton's box into a world box
 * and declares the base's fields before the player's.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, SkeletonAnimation, Renderer)

Bounds SkeletonAnimation::bounds() const {
    const Rect box = skeleton().bounds();
    const Transform& placed = transform();
    Bounds world{placed.transformPoint({box.x, box.y, 0}), {}};
    // Every corner is needed: under a rotation, two opposite corners alone can span too small a
    // box.
    world.encapsulate(placed.transformPoint({box.max().x, box.y, 0}));
    world.encapsulate(placed.transformPoint({box.x, box.max().y, 0}));
    world.encapsulate(placed.transformPoint({box.max().x, box.max().y, 0}));
    return world;
}

void SkeletonAnimation::fields(Fields& fields) {
    Renderer::fields(fields);
    declareFields(fields);
}

}  // namespace engine
