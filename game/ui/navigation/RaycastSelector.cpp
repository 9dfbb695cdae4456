/*
 * Moves a selection from slot to slot by direction. A search takes its origin from currentSlot,
 * sweeps circles along the direction, drops colliders that cannot be selected, then lets the
 * caller's function or the built-in score pick one. The winner is written back to currentSlot, so
 * the next search starts where the last one ended, and a search that finds nothing leaves the
 * selection alone. Directions are expected to have length 1, because both the circle spacing and
 * the score treat them as unit vectors.
 */
#include "game/ui/navigation/RaycastSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/colliders2d.h"
#include "engine/physics/physics2d.h"
#include "game/ui/navigation/SelectableSlot.h"
#include "game/ui/navigation/SelectableSlotRaycastAccessor.h"

namespace Root {

ENGINE_REGISTER(Root, RaycastSelector, engine::Component)

namespace {

SelectableSlotRaycastAccessor* AccessorOf(const engine::Collider2D* collider) {
    return collider ? collider->getComponent<SelectableSlotRaycastAccessor>() : nullptr;
}

// 100 at the best end of the measure, 0 at (and past) the worst.
float Score(float maximum, float minimum, float measure) {
    // With limits 100 and 0, a measure of 0.25 gives 75. The clamp turns any measure above 1 into
    // the minimum, so a score never drops below zero with these limits.
    return maximum - (maximum - minimum) * engine::mathf::clamp01(measure);
}

}  // namespace

void RaycastSelector::fields(engine::Fields& f) {
    f("_initialCircleRadius", _initialCircleRadius)("_circleRadiusAtFinish", _circleRadiusAtFinish)(
        "_castRange", _castRange)("_stepFactor", _stepFactor)("layerMask", layerMask)("_initialSlot", _initialSlot)(
        "currentSlot", currentSlot)("circleColliderDEBUG", circleColliderDEBUG)("createDebugTrail", createDebugTrail);
}

void RaycastSelector::start() {
    // Without an initial slot, a currentSlot loaded from the data stays in force.
    if (_initialSlot) currentSlot = _initialSlot;
}

void RaycastSelector::Select(SelectableSlotRaycastAccessor* accessor) {
    // Null is ignored rather than clearing the selection.
    if (accessor) currentSlot = accessor;
}

SelectableObject* RaycastSelector::GetSelectedObject() const {
    const SelectableSlotRaycastAccessor* accessor = currentSlot.get();
    const SelectableSlot* slot = accessor ? accessor->GetSelectableSlot() : nullptr;
    return slot ? slot->GetActiveStation() : nullptr;
}

RaycastSelector::SlotPlace RaycastSelector::ExtractSlotPosition(const SelectableSlotRaycastAccessor* accessor) {
    const engine::Collider2D* box = accessor ? accessor->AssociatedCollider() : nullptr;
    if (!box) return {};
    const engine::Bounds bounds = box->bounds();
    return {bounds.center, bounds.size().xy()};
}

// Falls back in steps: no accessor or no slot gives the selector's own position, and a slot
// without a collider gives the accessor's position.
engine::Vector3 RaycastSelector::GetCurrentPosition(const SelectableSlotRaycastAccessor* accessor) const {
    if (!accessor || !accessor->GetSelectableSlot()) return transform().position();
    const engine::Collider2D* box = accessor->AssociatedCollider();
    if (!box) return accessor->transform().position();
    const engine::Vector2 offset = box->offset();
    return box->transform().position() + engine::Vector3{offset.x, offset.y, 0};
}

engine::Vector3 RaycastSelector::GetCurrentPosition(engine::Vector2 direction) const {
    const engine::Vector3 centre = GetCurrentPosition();
    const SelectableSlotRaycastAccessor* accessor = currentSlot.get();
    const engine::Collider2D* box = accessor ? accessor->AssociatedCollider() : nullptr;
    if (!box) return centre;
    const engine::Vector3 half = box->bounds().extents;
    // Extents are half the box, so the factor 0.5 stops halfway between centre and edge: for a box
    // 4 wide and direction (1, 0), the origin moves 1 to the right, still inside the box.
    return centre + engine::Vector3{0.5f * direction.x * half.x, 0.5f * direction.y * half.y, 0};
}

float RaycastSelector::CalculateRadius(float distance) const {
    // Linear growth along the cast: with the default fields, distance 5 gives t = 0.5 and radius
    // 0.3. Past the range the radius stays at its final value.
    const float t = engine::mathf::clamp01(distance / _castRange);
    return _initialCircleRadius + (_circleRadiusAtFinish - _initialCircleRadius) * t;
}

engine::Vector3 RaycastSelector::CalculateCurrentCenter(float distance, engine::Vector2 direction,
                                                         engine::Vector3 origin) {
    return origin + engine::Vector3{direction.x, direction.y, 0} * distance;
}

// Falls slowly as the distance grows, and needs a distance above zero because it divides by it.
// The two-argument form ensures that by raising the distance to its minimum first.
float RaycastSelector::DistanceDirectionFunction(float distance) {
    return std::pow(1.0f / distance, DIRECTION_SHAPE_FACTOR);
}

float RaycastSelector::DistanceDirectionFunction(float distance, float minimum) {
    // The quotient is 1 at the minimum, which makes the result 0 there. For a minimum of 0.1 and a
    // distance of 3.2 the quotient is (1/32)^0.2 = 0.5, so the result is 0.5.
    return 1.0f - DistanceDirectionFunction(std::max(distance, minimum)) / DistanceDirectionFunction(minimum);
}

// Multiplies the two scores, so a candidate must do well in both: a zero in either one gives zero.
// Example with a range of 10: a nearest point 5 away and 3.2 off the line has reach 0.5^2.75,
// about 0.15, for an origin score near 85; its direction score is 50, and the product is about
// 4257.
float RaycastSelector::ChoiceCriterium(engine::Vector3 origin, const SelectableSlotRaycastAccessor& candidate,
                                       engine::Vector2 direction) const {
    const engine::Collider2D* box = candidate.AssociatedCollider();
    engine::Vector3 nearest = transform().position();
    if (candidate.GetSelectableSlot()) {
        // Measuring to the nearest point of the box keeps a large slot from losing merely because
        // its centre is far away.
        nearest = box ? box->bounds().closestPoint(origin) : candidate.transform().position();
    }
    const engine::Vector2 toCandidate = nearest.xy() - origin.xy();
    const float reach = std::pow(std::max(toCandidate.length(), MIN_DISTANCE) / _castRange, ORIGIN_SHAPE_FACTOR);
    // For a unit direction, the size of the cross product is the perpendicular distance to the
    // direction line. It is the same ahead of the origin and behind it, so this score relies on
    // the cast to look only one way.
    const float offLine = std::fabs(engine::cross(direction, toCandidate));
    const float originScore = Score(MAX_ORIGIN_SCORE, MIN_ORIGIN_SCORE, reach);
    const float directionScore =
        Score(MAX_DIRECTION_SCORE, MIN_DIRECTION_SCORE, DistanceDirectionFunction(offLine, MIN_DISTANCE));
    return originScore * directionScore;
}

SelectableSlot* RaycastSelector::GetSlotToByDirection(engine::Vector2 direction, const ChoiceFunction& choice,
                                                      SlotPlace& place) {
    // Set before the search so that the early return below leaves a defined place instead of the
    // caller's old values.
    place = {{}, {1, 1}};
    const engine::Vector3 origin = GetCurrentPosition(direction);
    const std::vector<SelectableSlotRaycastAccessor*> candidates =
        Candidates(UsableColliders(CastCone(origin, direction)));
    // A supplied choice replaces the scoring entirely. Its collider is mapped back to an accessor,
    // so returning null, or a collider without an accessor, counts as finding nothing. The depth
    // passed is always 0.
    SelectableSlotRaycastAccessor* chosen =
        choice ? AccessorOf(choice(origin, 0, candidates)) : MostAccurateHit(candidates, direction);
    if (!chosen) return nullptr;
    place = ExtractSlotPosition(chosen);
    currentSlot = chosen;
    return chosen->GetSelectableSlot();
}

std::vector<engine::Collider2D*> RaycastSelector::CastConeAll(engine::Vector2 direction) {
    return UsableColliders(CastCone(GetCurrentPosition(direction), direction));
}

std::vector<engine::Collider2D*> RaycastSelector::CastCone(engine::Vector3 origin, engine::Vector2 direction) {
    // The second condition removes circles left by an earlier cast even after createDebugTrail has
    // been switched off.
    if (createDebugTrail || !CastedCircles.empty()) ClearDebugCircles();
    std::vector<engine::Collider2D*> hits;
    float distance = std::min(_initialCircleRadius * 0.5f, 0.1f);
    do {
        const float radius = _stepFactor * CalculateRadius(distance);
        if (radius <= 0) break;  // the circles would never move on
        // The centre advances by the circle's own radius, so each circle's near edge touches the
        // previous centre and no gap opens along the line. With the default fields the first
        // radius is about 0.102 and the first centre lies at about 0.152.
        distance += radius;
        const engine::Vector3 centre = CalculateCurrentCenter(distance, direction, origin);
        for (engine::Collider2D* collider : engine::Physics2D::overlapCircleAll(centre.xy(), radius, layerMask)) {
            // Neighbouring circles overlap and often meet the same collider, which must be listed
            // once.
            if (collider && std::find(hits.begin(), hits.end(), collider) == hits.end()) hits.push_back(collider);
        }
        if (createDebugTrail) AddDebugCircle(centre, radius);
    } while (distance < _castRange);
    // Orders by the position of each collider's transform, not by its nearest edge; equal
    // distances keep the order in which the circles met them.
    std::stable_sort(hits.begin(), hits.end(), [origin](const engine::Collider2D* a, const engine::Collider2D* b) {
        return engine::distance(origin.xy(), a->transform().position().xy()) <
               engine::distance(origin.xy(), b->transform().position().xy());
    });
    return hits;
}

std::vector<engine::Collider2D*> RaycastSelector::UsableColliders(std::vector<engine::Collider2D*> colliders) const {
    // Every collider left here has an accessor, which Candidates relies on when it dereferences
    // one without a check. Erasing in place keeps the nearest-first order.
    std::erase_if(colliders, [this](const engine::Collider2D* collider) {
        const SelectableSlotRaycastAccessor* accessor = AccessorOf(collider);
        return !accessor || accessor == currentSlot.get() || !accessor->IsActive();
    });
    return colliders;
}

std::vector<SelectableSlotRaycastAccessor*> RaycastSelector::Candidates(
    const std::vector<engine::Collider2D*>& colliders) const {
    const SelectableSlotRaycastAccessor* current = currentSlot.get();
    // The group limit holds only while the current slot is active in the hierarchy; from an
    // inactive one, candidates of any group are accepted.
    const bool keepToGroup = current && current->gameObject().activeInHierarchy();
    std::vector<SelectableSlotRaycastAccessor*> candidates;
    for (const engine::Collider2D* collider : colliders) {
        SelectableSlotRaycastAccessor* accessor = AccessorOf(collider);
        if (keepToGroup && !accessor->IfBelongsToGroup(current->GetGroup())) continue;
        // Several colliders on one object lead to the same accessor, which keeps the place of its
        // nearest collider.
        if (std::find(candidates.begin(), candidates.end(), accessor) != candidates.end()) continue;
        candidates.push_back(accessor);
    }
    return candidates;
}

SelectableSlotRaycastAccessor* RaycastSelector::MostAccurateHit(
    const std::vector<SelectableSlotRaycastAccessor*>& candidates, engine::Vector2 direction) {
    // Scores are measured from the box centre, whereas the cast started nearer the side facing the
    // direction.
    const engine::Vector3 origin = GetCurrentPosition();
    SelectableSlotRaycastAccessor* best = nullptr;
    // Below the lowest possible score, so a candidate scoring 0, such as one at the full cast
    // range, still beats having none.
    float bestScore = -1;
    for (SelectableSlotRaycastAccessor* candidate : candidates) {
        debugName = candidate->name();
        const float score = ChoiceCriterium(origin, *candidate, direction);
        // The strict comparison gives a tie to the earlier candidate, which is the nearer one in
        // the sorted order.
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void RaycastSelector::ClearDebugCircles() {
    for (const auto& circle : CastedCircles) engine::destroy(circle);
    CastedCircles.clear();
}

void RaycastSelector::AddDebugCircle(engine::Vector3 centre, float radius) {
    const engine::GameObject* circleTemplate = circleColliderDEBUG.get();
    if (!circleTemplate) return;
    engine::GameObject* circle =
        engine::instantiate(*circleTemplate, centre, engine::Quaternion::identity(), &gameObject());
    if (!circle) return;
    // A template without a circle collider keeps its own size, but its copy is still recorded so
    // that the next clearing destroys it.
    if (auto* collider = circle->getComponent<engine::CircleCollider2D>()) collider->setRadius(radius);
    CastedCircles.emplace_back(circle);
}

}  // namespace Root
