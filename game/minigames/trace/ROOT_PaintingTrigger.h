#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/contacts2d.h"
#include "game/minigames/trace/ROOT_TraceSpline.h"

namespace Minigames {

class ROOT_TracePainter;

// A circle trigger that paints a spline while its painter stays on it: per point, it marks its own curve
// point once; in order, it marks the first unmarked point of its shape each physics step and walks on to the
// next one, handing itself to the next shape at the end.
class ROOT_PaintingTrigger : public engine::Component, public engine::ITriggerHandler2D {
public:
    // Per-point mode.
    void Init(std::shared_ptr<ROOT_TraceSpline::PointOnCurve> pointOnCurve, ROOT_TracePainter* painter,
              engine::Color filledColor, engine::Color emptyColor);
    // In-order mode: moves under the shape, onto its first unmarked point.
    void Init(ROOT_TraceSpline* currentShape, ROOT_TracePainter* painter, engine::Color filledColor,
              engine::Color emptyColor);
    // Armed again and shown.
    void Activate();

    bool Marked() const { return _marked; }
    bool IsInOrderTrigger() const { return _isInOrderTrigger; }
    ROOT_TraceSpline* CurrentShape() const { return _currentShape.get(); }

    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    void PaintPoint();
    void PaintInOrder();

    engine::Ptr<ROOT_TraceSpline> _currentShape;
    engine::Ptr<ROOT_TracePainter> _tracePainter;
    std::shared_ptr<ROOT_TraceSpline::PointOnCurve> _pointOnCurve;
    engine::Color _filledColor;
    engine::Color _emptyColor;
    bool _marked = false;
    bool _isInOrderTrigger = false;
};

}  // namespace Minigames
