/*
 * Fixes the set-up order that concrete shapes share, building first and triggers second, and
 * passes the in-order trigger along the sequence.
 */
#include "game/minigames/trace/ROOT_TraceShape.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/minigames/trace/ROOT_TracePainter.h"

namespace Minigames {

ENGINE_REGISTER_ABSTRACT(Minigames, ROOT_TraceShape, engine::Component)

void ROOT_TraceShape::fields(engine::Fields& f) {
    f("paintInOrder", paintInOrder)("tracePainter", tracePainter)("drawVertices", drawVertices)(
        "verticesIconSize", verticesIconSize)("previousShape", previousShape)("nextShape", nextShape);
}

void ROOT_TraceShape::SetTracePainter(ROOT_TracePainter* value) { tracePainter = value; }

void ROOT_TraceShape::Init(ROOT_TracePainter* painter, bool inOrder) {
    // The flag is not set here: the concrete InnerInit has to set it.
    if (initialised) return;
    tracePainter = painter;
    paintInOrder = inOrder;
    // Must precede CreateTriggers, which in a spline places triggers on the curve points built
    // here.
    InnerInit();
    CreateTriggers();
}

void ROOT_TraceShape::Init() {
    InnerInit();
    CreateTriggers();
}

bool ROOT_TraceShape::MoveTriggerToNext() {
    if (!nextShape) return false;
    nextShape->TakeTriggerFromPrev();
    return true;
}

}  // namespace Minigames
