/*
 * Derives an upright rectangle's corners from four margins and the object's position, read anew on
 * each call.
 */
#include "game/ui/navigation/BoundingBox.h"

#include "engine/core/transform.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, BoundingBox, engine::Component)

void BoundingBox::fields(engine::Fields& f) {
    f("left", left)("right", right)("top", top)("bottom", bottom)("drawGizmos", drawGizmos)("_transform", _transform);
}

void BoundingBox::awake() {
    // A transform already set through the fields is kept.
    if (!_transform) _transform = &transform();
}

engine::Vector3 BoundingBox::Corner(float dx, float dy) const {
    const engine::Vector3 p = _transform ? _transform->position() : transform().position();
    // At (10, 5) with left 2 and top 1, UpperLeft gives (8, 6).
    return {p.x + dx, p.y + dy, p.z};
}

}  // namespace Root
