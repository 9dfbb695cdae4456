#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Minigames {

class ROOT_PaintingTrigger;
class ROOT_TracePainter;

// A stroke the player paints over with one painter: a spline, or a group of shapes painted one after another.
// Shapes of a sequence know their neighbours, and in-order painting passes one trigger along the sequence.
class ROOT_TraceShape : public engine::Component {
public:
    bool paintInOrder = false;  // painted from its start along the curve
    engine::Ptr<ROOT_TracePainter> tracePainter;  // the only painter that paints it
    bool drawVertices = true;       // authoring display only
    float verticesIconSize = 0.1f;  // authoring display only
    bool initialised = false;
    engine::Ptr<ROOT_TraceShape> previousShape;
    engine::Ptr<ROOT_TraceShape> nextShape;

    void fields(engine::Fields& f) override;

    bool PaintInOrder() const { return paintInOrder; }
    void SetPaintInOrder(bool value) { paintInOrder = value; }
    ROOT_TracePainter* TracePainter() const { return tracePainter.get(); }
    void SetTracePainter(ROOT_TracePainter* value);
    bool DrawVertices() const { return drawVertices; }
    void SetDrawVertices(bool value) { drawVertices = value; }
    float VerticesIconSize() const { return verticesIconSize; }
    void SetVerticesIconSize(float value) { verticesIconSize = value; }

    virtual void OnPaintingOrderChanged() = 0;
    virtual void OnTracePainterChanged() = 0;
    virtual void OnVerticesIconSizeChanged() = 0;
    // Builds the shape.
    virtual void InnerInit() = 0;
    // Unpaints everything and re-arms the triggers.
    virtual void Refresh() = 0;
    virtual void VisualiseMeshes() = 0;
    virtual void ClearVisualisation() = 0;
    virtual void Fill() = 0;
    virtual void Empty() = 0;
    // Marks and paints the first curve point.
    virtual void MarkBeginning() = 0;
    // Holds the in-order painting trigger.
    virtual bool HasTrigger() const = 0;
    virtual void CreateTriggers() = 0;
    virtual void RemoveTriggers() = 0;
    // Hands over and forgets the in-order trigger.
    virtual ROOT_PaintingTrigger* TakeTrigger() = 0;
    virtual void SetTrigger(ROOT_PaintingTrigger* trigger) = 0;
    virtual void TakeTriggerFromPrev() = 0;
    virtual bool IsFilled() const { return false; }
    // Share of marked curve points, 0 to 1.
    virtual float FilledPercent() const = 0;
    // The painter touches the shape's outline.
    virtual bool IsPainterInside() const = 0;
    virtual void AssignNeighbourShapes() = 0;

    // Builds the shape once, for that painter and order; later calls change nothing.
    void Init(ROOT_TracePainter* painter, bool inOrder);
    // Rebuilds with the authored painter and order.
    void Init();
    void ClearTriggersAll() { RemoveTriggers(); }
    void FillAll() { Fill(); }
    void EmptyAll() { Empty(); }
    void VisualiseAll() { VisualiseMeshes(); }
    void ClearVisualisationAll() { ClearVisualisation(); }
    // The next shape takes the in-order trigger; false when there is none.
    bool MoveTriggerToNext();
    void SetPreviousShape(ROOT_TraceShape* shape) { previousShape = shape; }
    void SetNextShape(ROOT_TraceShape* shape) { nextShape = shape; }
};

}  // namespace Minigames
