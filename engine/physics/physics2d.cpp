/*
 * Answers overlap and cast queries: it brings the physics world up to the transforms, gathers
 * candidate colliders and tests their fixtures. Bounded overlaps narrow the candidates with a
 * Box2D box query first, while casts and unbounded shapes walk the world's whole collider list.
 * The list-returning forms do the work; the single forms take the front of that list and the span
 * forms copy what fits, so filtering and order are decided in the shared helpers. Lists are built
 * by ascending instance id, and casts then sort by distance without disturbing ties.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace engine {

using detail::PhysicsWorld;
using detail::fromB2;
using detail::toB2;

namespace {

// Shared by all queries and read for each collider tested, so a change applies from the next query
// on.
bool g_queriesHitTriggers = true;

// Layer and trigger filter shared by all queries. It reads the collider's object, so a null
// collider must not get this far.
bool accepts(const Collider2D& collider, int layerMask) {
    return LayerMask::includes(layerMask, collider.gameObject().layer()) &&
           (g_queriesHitTriggers || !collider.isTrigger());
}

// Instance ids stand for creation order, the same key the world uses to keep its own collider list
// sorted.
bool byCreation(const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); }

// Every collider the query may see, in creation order; the world first follows the transforms.
std::vector<Collider2D*> queryable(int layerMask) {
    PhysicsWorld& world = PhysicsWorld::get();
    world.syncAll();
    std::vector<Collider2D*> found;
    // The world's list is already sorted by instance id, so no sort is needed here. A collider
    // whose shapes were all too small to build still passes, because its fixture list is empty
    // rather than null.
    for (Collider2D* collider : world.colliders()) {
        if (PhysicsWorld::liveFixtures(*collider) && accepts(*collider, layerMask)) found.push_back(collider);
    }
    return found;
}

// Colliders with a fixture passing test(fixture) among those whose boxes touch box, in creation order.
template <class Test>
std::vector<Collider2D*> overlapping(const b2AABB& box, int layerMask, Test test) {
    PhysicsWorld& world = PhysicsWorld::get();
    world.syncAll();
    std::vector<Collider2D*> candidates;
    // The box query reports fixtures, so a collider made of several convex parts can turn up
    // several times. The callback just collects; the costlier tests wait until duplicates are
    // gone.
    detail::queryBox(world.world(), box, [&](b2Fixture& fixture) {
        candidates.push_back(&PhysicsWorld::colliderOf(fixture));
        return true;
    });
    std::sort(candidates.begin(), candidates.end(), byCreation);
    // unique drops only neighbouring duplicates, so the sort must come first: ids 7, 3, 7 become
    // 3, 7, 7 and then 3, 7.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<Collider2D*> found;
    for (Collider2D* collider : candidates) {
        const std::vector<b2Fixture*>* fixtures = PhysicsWorld::liveFixtures(*collider);
        if (!fixtures || !accepts(*collider, layerMask)) continue;
        // Tries all the collider's fixtures, not just those the box query returned, and stops at
        // the first that passes.
        if (std::any_of(fixtures->begin(), fixtures->end(), [&](const b2Fixture* f) { return test(*f); })) {
            found.push_back(collider);
        }
    }
    return found;
}

// Colliders whose exact outline lies within touching distance of the probe.
std::vector<Collider2D*> overlappingProbe(const b2DistanceProxy& probe, const b2Transform& at, const b2AABB& box,
                                          int layerMask) {
    return overlapping(box, layerMask, [&](const b2Fixture& fixture) {
        return detail::coreDistance(fixture, probe, at) <= detail::touchDistance;
    });
}

// Grows the box by the touch tolerance on all sides. Without it, a shape just outside the exact
// bounds but within touching distance would be lost before the exact test sees it.
b2AABB boxAround(Vector2 centre, Vector2 half) {
    b2AABB box;
    box.lowerBound = toB2(centre - half - Vector2{detail::touchDistance, detail::touchDistance});
    box.upperBound = toB2(centre + half + Vector2{detail::touchDistance, detail::touchDistance});
    return box;
}

b2Transform placedAt(Vector2 position, float radians = 0) { return b2Transform(toB2(position), b2Rot(radians)); }

// An empty list gives a value-initialized T: a null collider pointer, or a RaycastHit2D that tests
// false.
template <class T>
T first(const std::vector<T>& all) {
    return all.empty() ? T{} : all.front();
}

// Copies the leading results that fit: three hits and a buffer of two write two and return 2.
// Entries past the returned count keep their old contents, so callers must go by the count.
template <class T>
int fill(std::span<T> results, const std::vector<T>& all) {
    const size_t count = std::min(results.size(), all.size());
    std::copy_n(all.begin(), count, results.begin());
    return static_cast<int>(count);
}

// True for NaN and both infinities as well as the largest float. Callers branch on it before
// building Box2D shapes or boxes, which need finite numbers.
bool unbounded(float value) { return !std::isfinite(value) || value >= std::numeric_limits<float>::max(); }

// Where a circle of radius r (0 for a ray) swept from origin first meets the collider within limit.
std::optional<RaycastHit2D> sweepHit(Collider2D& collider, Vector2 origin, float r, Vector2 direction, float limit) {
    // Dereferenced without a check, so the collider must have live fixtures; sweepAll meets this
    // by passing what queryable returned.
    const std::vector<b2Fixture*>& fixtures = *PhysicsWorld::liveFixtures(collider);
    b2CircleShape probeShape;
    probeShape.m_radius = r;
    b2DistanceProxy probe;
    probe.Set(&probeShape, 0);
    const b2Transform at = placedAt(origin);

    std::optional<detail::SweepHit> best;
    for (const b2Fixture* fixture : fixtures) {
        Vector2 nearest;
        // Already touching at the start: the answer is distance 0 at once, whatever the other
        // fixtures hold. There is no entry surface, so the normal is the reversed direction. A ray
        // reports its origin as the point, a circle the nearest point on the shape.
        if (detail::coreDistance(*fixture, probe, at, &nearest) <= detail::touchDistance) {
            RaycastHit2D hit{&collider, r > 0 ? nearest : origin, -direction, origin, 0};
            return hit;
        }
        // Keeps the nearest entry among the collider's parts, so a collider gives at most one hit;
        // on equal distances the earlier fixture stays.
        const std::optional<detail::SweepHit> candidate = detail::sweepFixture(*fixture, origin, direction, r);
        if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
    }
    if (!best || best->distance > limit) return std::nullopt;
    // The centre stops one radius short of the surface. With r 0.5, origin (0, 0), direction (1,
    // 0) and a wall at x = 3, distance is 2.5, centroid (2.5, 0), normal (-1, 0) and point (3, 0).
    const Vector2 centroid = origin + direction * best->distance;
    return RaycastHit2D{&collider, centroid - best->normal * r, best->normal, centroid, best->distance};
}

std::vector<RaycastHit2D> sweepAll(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    const std::vector<Collider2D*> colliders = queryable(layerMask);
    std::vector<RaycastHit2D> hits;
    // Tested before the direction, so an unbounded radius reports colliders even for a zero
    // direction, and the distance limit plays no part.
    if (unbounded(radius)) {
        // Every collider already overlaps a circle without bounds.
        for (Collider2D* collider : colliders) hits.push_back({collider, origin, -direction.normalized(), origin, 0});
        return hits;
    }
    const Vector2 unit = direction.normalized();
    // Without a direction there is nothing to sweep along, so even a collider at the origin is not
    // reported.
    if (unit == Vector2::zero()) return hits;
    // NaN means no limit. A negative distance becomes 0, which still lets through colliders
    // touched at the start.
    const float limit = std::isnan(distance) ? Physics2D::infinity : std::max(distance, 0.0f);
    for (Collider2D* collider : colliders) {
        if (auto hit = sweepHit(*collider, origin, std::max(radius, 0.0f), unit, limit)) hits.push_back(*hit);
    }
    // The hits arrive in creation order, and the stable sort keeps it among equal distances, such
    // as several colliders around the origin.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Vector2 Physics2D::gravity() { return fromB2(PhysicsWorld::get().world().GetGravity()); }

void Physics2D::setGravity(Vector2 gravity) { PhysicsWorld::get().world().SetGravity(toB2(gravity)); }

bool Physics2D::queriesHitTriggers() { return g_queriesHitTriggers; }

void Physics2D::setQueriesHitTriggers(bool hit) { g_queriesHitTriggers = hit; }

void Physics2D::syncTransforms() { PhysicsWorld::get().syncAll(); }

// A point has no extent, so the box is just the touch tolerance around it. Box2D's TestPoint is
// false for edge shapes, so colliders made of segments are not found this way.
std::vector<Collider2D*> Physics2D::overlapPointAll(Vector2 point, int layerMask) {
    return overlapping(boxAround(point, {}), layerMask,
                       [&](const b2Fixture& fixture) { return fixture.TestPoint(toB2(point)); });
}

Collider2D* Physics2D::overlapPoint(Vector2 point, int layerMask) { return first(overlapPointAll(point, layerMask)); }

int Physics2D::overlapPoint(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    return fill(results, overlapPointAll(point, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vector2 centre, float radius, int layerMask) {
    // A circle without bounds covers everything, so the exact test is skipped and the filtered
    // list is the answer.
    if (unbounded(radius)) return queryable(layerMask);
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2DistanceProxy probe;
    // The proxy keeps a pointer into the circle instead of a copy, so the circle must outlive the
    // query.
    probe.Set(&circle, 0);
    return overlappingProbe(probe, placedAt(centre), boxAround(centre, {circle.m_radius, circle.m_radius}), layerMask);
}

Collider2D* Physics2D::overlapCircle(Vector2 centre, float radius, int layerMask) {
    return first(overlapCircleAll(centre, radius, layerMask));
}

int Physics2D::overlapCircle(Vector2 centre, float radius, std::span<Collider2D*> results, int layerMask) {
    return fill(results, overlapCircleAll(centre, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vector2 centre, Vector2 size, float angle, int layerMask) {
    // Negative sizes are folded to positive, so a size of (-2, 4) gives the same box as (2, 4).
    const Vector2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    if (unbounded(half.x) || unbounded(half.y)) return queryable(layerMask);
    const b2Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    b2DistanceProxy probe;
    // The proxy refers to the corner array itself, which has to stay in scope until the query
    // returns.
    probe.Set(corners, 4, 0);
    // The turned box lies within a square of its half diagonal.
    const float reach = half.length();
    // A size of (6, 8) has half (3, 4) and reach 5, which covers the box at any angle; the exact
    // test then uses the turned corners.
    return overlappingProbe(probe, placedAt(centre, angle * mathf::deg2Rad), boxAround(centre, {reach, reach}),
                            layerMask);
}

Collider2D* Physics2D::overlapBox(Vector2 centre, Vector2 size, float angle, int layerMask) {
    return first(overlapBoxAll(centre, size, angle, layerMask));
}

int Physics2D::overlapBox(Vector2 centre, Vector2 size, float angle, std::span<Collider2D*> results, int layerMask) {
    return fill(results, overlapBoxAll(centre, size, angle, layerMask));
}

// A ray is a circle sweep of radius 0, so both casts share start, limit and sorting rules.
std::vector<RaycastHit2D> Physics2D::raycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return sweepAll(origin, 0, direction, distance, layerMask);
}

RaycastHit2D Physics2D::raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return first(raycastAll(origin, direction, distance, layerMask));
}

int Physics2D::raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                       int layerMask) {
    return fill(results, raycastAll(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::circleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask) {
    return sweepAll(origin, radius, direction, distance, layerMask);
}

RaycastHit2D Physics2D::circleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    return first(circleCastAll(origin, radius, direction, distance, layerMask));
}

int Physics2D::circleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance, int layerMask) {
    return fill(results, circleCastAll(origin, radius, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::getRayIntersectionAll(Vector3 origin, Vector3 direction, float distance,
                                                           int layerMask) {
    std::vector<RaycastHit2D> hits;
    // Normalized so that t below is a distance in world units, whatever the length of the
    // direction passed in.
    const Vector3 unit = direction.normalized();
    if (unit == Vector3::zero()) return hits;
    for (Collider2D* collider : queryable(layerMask)) {
        const float z = collider->transform().position().z;
        // A ray in the colliders' plane meets them only where it starts.
        const float t = unit.z == 0 ? (origin.z == z ? 0 : -1) : (z - origin.z) / unit.z;
        // Drops planes behind the origin or past the limit. From (0, 0, -10) along unit (0.6, 0,
        // 0.8), a collider at z = 0 has t = 12.5 and is tested at (7.5, 0).
        if (t < 0 || t > distance) continue;
        const Vector2 point = (origin + unit * t).xy();
        const std::vector<b2Fixture*>& fixtures = *PhysicsWorld::liveFixtures(*collider);
        const bool inside = std::any_of(fixtures.begin(), fixtures.end(),
                                        [&](const b2Fixture* f) { return f->TestPoint(toB2(point)); });
        // The normal is the reversed ray flattened to the plane, so it is shorter than one for a
        // slanted ray and zero for a ray straight along z.
        if (inside) hits.push_back({collider, point, (-unit).xy(), point, t});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::getRayIntersection(Vector3 origin, Vector3 direction, float distance, int layerMask) {
    return first(getRayIntersectionAll(origin, direction, distance, layerMask));
}

int Physics2D::getRayIntersection(Vector3 origin, Vector3 direction, std::span<RaycastHit2D> results, float distance,
                                  int layerMask) {
    return fill(results, getRayIntersectionAll(origin, direction, distance, layerMask));
}

}  // namespace engine
