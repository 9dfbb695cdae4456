/*
 * Lets an ordered list of shapes stand in for a single shape by passing operations on to the
 * members. Operations that walk the members go through a filtered list, so empty entries are
 * skipped there. Before the members are initialised they are linked to one another and to the
 * group's own outer neighbours, and the in-order trigger travels along those links.
 */
#include "game/minigames/trace/ROOT_TraceSplineGroup.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_TraceSplineGroup, Minigames::ROOT_TraceShape)

void ROOT_TraceSplineGroup::fields(engine::Fields& f) {
    ROOT_TraceShape::fields(f);
    f("shapes", shapes);
}

// The list is built anew on each call and holds borrowed pointers; shapes keeps the handles. Its
// indices can differ from those of shapes: {A, empty, B} gives A at 0 and B at 1.
std::vector<ROOT_TraceShape*> ROOT_TraceSplineGroup::FilteredShapes() const {
    std::vector<ROOT_TraceShape*> members;
    for (const auto& shape : shapes) {
        if (shape) members.push_back(shape.get());
    }
    return members;
}

void ROOT_TraceSplineGroup::ForEachMember(void (ROOT_TraceShape::*operation)()) {
    for (ROOT_TraceShape* member : FilteredShapes()) (member->*operation)();
}

void ROOT_TraceSplineGroup::OnPaintingOrderChanged() {
    for (ROOT_TraceShape* member : FilteredShapes()) member->paintInOrder = paintInOrder;
}

void ROOT_TraceSplineGroup::OnTracePainterChanged() {
    for (ROOT_TraceShape* member : FilteredShapes()) member->tracePainter = tracePainter;
}

void ROOT_TraceSplineGroup::OnVerticesIconSizeChanged() {
    for (ROOT_TraceShape* member : FilteredShapes()) {
        member->drawVertices = drawVertices;
        member->verticesIconSize = verticesIconSize;
    }
}

// The outer links go to the two ends and the inner links join adjacent set members, so {A, empty,
// B} makes A and B direct neighbours. A lone member is both front and back and takes both outer
// links. The recursion comes last because a nested group hands its own previousShape and nextShape
// down, and these must be set first.
void ROOT_TraceSplineGroup::AssignNeighbourShapes() {
    const std::vector<ROOT_TraceShape*> members = FilteredShapes();
    if (members.empty()) return;
    members.front()->previousShape = previousShape;
    members.back()->nextShape = nextShape;
    for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) members[i]->previousShape = members[i - 1];
        if (i + 1 < members.size()) members[i]->nextShape = members[i + 1];
    }
    for (ROOT_TraceShape* member : members) member->AssignNeighbourShapes();
}

void ROOT_TraceSplineGroup::InnerInit() {
    // Linking comes before Init so that a member can already consult its previous shape while it
    // is being initialised.
    AssignNeighbourShapes();
    for (ROOT_TraceShape* member : FilteredShapes()) member->Init(tracePainter.get(), paintInOrder);
    initialised = true;
}

void ROOT_TraceSplineGroup::Refresh() {
    ForEachMember(&ROOT_TraceShape::Refresh);
    AssignNeighbourShapes();
}

void ROOT_TraceSplineGroup::MarkBeginning() {
    const std::vector<ROOT_TraceShape*> members = FilteredShapes();
    if (!members.empty()) members.front()->MarkBeginning();
}

bool ROOT_TraceSplineGroup::HasTrigger() const {
    const std::vector<ROOT_TraceShape*> members = FilteredShapes();
    return std::any_of(members.begin(), members.end(), [](const ROOT_TraceShape* m) { return m->HasTrigger(); });
}

ROOT_PaintingTrigger* ROOT_TraceSplineGroup::TakeTrigger() {
    // Kept as the chain relies on it: a trigger held by an earlier member is dropped, not handed on.
    ROOT_PaintingTrigger* taken = nullptr;
    for (ROOT_TraceShape* member : FilteredShapes()) taken = member->TakeTrigger();
    return taken;
}

void ROOT_TraceSplineGroup::SetTrigger(ROOT_PaintingTrigger* trigger) {
    if (!shapes.empty() && shapes.front()) shapes.front()->SetTrigger(trigger);
}

void ROOT_TraceSplineGroup::TakeTriggerFromPrev() {
    if (!previousShape) return;
    ROOT_PaintingTrigger* trigger = previousShape->TakeTrigger();
    if (!shapes.empty() && shapes.front()) shapes.front()->SetTrigger(trigger);
}

bool ROOT_TraceSplineGroup::IsFilled() const {
    // An empty entry makes the answer false, while a group without entries counts as filled.
    return std::all_of(shapes.begin(), shapes.end(), [](const auto& shape) { return shape && shape->IsFilled(); });
}

float ROOT_TraceSplineGroup::FilledPercent() const {
    const std::vector<ROOT_TraceShape*> members = FilteredShapes();
    // Without members the division below would be by zero.
    if (members.empty()) return 0;
    float sum = 0;
    // Members weigh the same whatever their length: one full and one empty member give 0.5.
    for (const ROOT_TraceShape* member : members) sum += member->FilledPercent();
    return sum / static_cast<float>(members.size());
}

bool ROOT_TraceSplineGroup::IsPainterInside() const {
    return std::any_of(shapes.begin(), shapes.end(), [](const auto& shape) { return shape && shape->IsPainterInside(); });
}

}  // namespace Minigames
