/*
 * Marks and colours curve points of a spline while one particular painter stays in contact. The
 * Init overload chosen decides the mode, and onTriggerStay2D filters contacts and sends them to
 * the matching paint method. In order, the shape is asked for its next unmarked point after each
 * mark, and at its end the hand-over comes back to this object as another Init call from the next
 * shape.
 */
#include "game/minigames/trace/ROOT_PaintingTrigger.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/minigames/trace/ROOT_TracePainter.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_PaintingTrigger, engine::Component)

void ROOT_PaintingTrigger::Init(std::shared_ptr<ROOT_TraceSpline::PointOnCurve> pointOnCurve,
                                ROOT_TracePainter* painter, engine::Color filledColor, engine::Color emptyColor) {
    _pointOnCurve = std::move(pointOnCurve);
    _tracePainter = painter;
    _filledColor = filledColor;
    _emptyColor = emptyColor;
    _marked = false;
    _isInOrderTrigger = false;
}

void ROOT_PaintingTrigger::Init(ROOT_TraceSpline* currentShape, ROOT_TracePainter* painter,
                                engine::Color filledColor, engine::Color emptyColor) {
    _currentShape = currentShape;
    _tracePainter = painter;
    _filledColor = filledColor;
    _emptyColor = emptyColor;
    _marked = false;
    _isInOrderTrigger = true;
    if (!currentShape) return;
    // Being a child of the current shape also lets that shape's RemoveTriggers find this object.
    gameObject().setParent(&currentShape->gameObject(), true);
    if (const auto* first = currentShape->GetFirstUnmarkedPoint()) transform().setPosition(first->Point.Position);
}

void ROOT_PaintingTrigger::Activate() {
    _marked = false;
    gameObject().setActive(true);
}

void ROOT_PaintingTrigger::onTriggerStay2D(engine::Collider2D& other) {
    // Without a painter the comparison below would be null against null for an object that has no
    // painter component, and such an object would paint.
    if (_marked || !_tracePainter) return;
    if (other.gameObject().getComponent<ROOT_TracePainter>() != _tracePainter.get()) return;
    if (_isInOrderTrigger) {
        PaintInOrder();
    } else {
        PaintPoint();
    }
}

void ROOT_PaintingTrigger::PaintPoint() {
    _marked = true;
    if (_pointOnCurve) {
        _pointOnCurve->IsMarked = true;
        _pointOnCurve->PaintMesh(_filledColor, _emptyColor);
    }
    gameObject().setActive(false);
}

void ROOT_PaintingTrigger::PaintInOrder() {
    ROOT_TraceSpline* shape = _currentShape.get();
    if (!shape) return;
    ROOT_TraceSpline::PointOnCurve* point = shape->GetFirstUnmarkedPoint();
    if (!point) return;
    point->IsMarked = true;
    point->PaintMesh(_filledColor, _emptyColor);
    // The point must be marked before this query, or the same point would come back and the
    // trigger would not advance.
    if (const auto* next = shape->GetFirstUnmarkedPoint()) {
        transform().setPosition(next->Point.Position);
        return;
    }
    // A next shape that takes the trigger moves it on; the last one keeps it, spent.
    if (shape->MoveTriggerToNext()) return;
    _marked = true;
    gameObject().setActive(false);
}

}  // namespace Minigames
