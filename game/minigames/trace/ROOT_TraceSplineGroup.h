#pragma once

#include <vector>

#include "game/minigames/trace/ROOT_TraceShape.h"

namespace Minigames {

// Shapes painted one after another as one stroke: members are chained as neighbours, and the in-order
// trigger passes from each member to the next.
class ROOT_TraceSplineGroup : public ROOT_TraceShape {
public:
    std::vector<engine::Ptr<ROOT_TraceShape>> shapes;  // in painting order; an entry may be empty

    void fields(engine::Fields& f) override;

    // The set entries of shapes, in order.
    std::vector<ROOT_TraceShape*> FilteredShapes() const;

    void OnPaintingOrderChanged() override;
    void OnTracePainterChanged() override;
    void OnVerticesIconSizeChanged() override;
    void InnerInit() override;
    void Refresh() override;
    void VisualiseMeshes() override { ForEachMember(&ROOT_TraceShape::VisualiseMeshes); }
    void ClearVisualisation() override { ForEachMember(&ROOT_TraceShape::ClearVisualisation); }
    void Fill() override { ForEachMember(&ROOT_TraceShape::Fill); }
    void Empty() override { ForEachMember(&ROOT_TraceShape::Empty); }
    void MarkBeginning() override;
    bool HasTrigger() const override;
    void CreateTriggers() override { ForEachMember(&ROOT_TraceShape::CreateTriggers); }
    void RemoveTriggers() override { ForEachMember(&ROOT_TraceShape::RemoveTriggers); }
    // Every member forgets its trigger; the answer is the last member's.
    ROOT_PaintingTrigger* TakeTrigger() override;
    void SetTrigger(ROOT_PaintingTrigger* trigger) override;
    void TakeTriggerFromPrev() override;
    // Every entry set and filled.
    bool IsFilled() const override;
    // The mean of the members'.
    float FilledPercent() const override;
    bool IsPainterInside() const override;
    void AssignNeighbourShapes() override;

private:
    void ForEachMember(void (ROOT_TraceShape::*operation)());
};

}  // namespace Minigames
