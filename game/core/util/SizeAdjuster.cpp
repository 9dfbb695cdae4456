#include "game/core/util/SizeAdjuster.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/rect_transform.h"

namespace Root {

ENGINE_REGISTER(Root, SizeAdjuster, engine::Component)

void SizeAdjuster::Adjust() {
    const engine::RectTransform* source = sourceTransform.get();
    engine::BoxCollider2D* collider = targetCollider.get();
    if (!source || !collider) return;
    collider->setSize({source->width(), source->height()});
}

void SizeAdjuster::fields(engine::Fields& f) { f("sourceTransform", sourceTransform)("targetCollider", targetCollider); }

}  // namespace Root
