#pragma once

#include <optional>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/base/math.h"
#include "engine/physics/contacts2d.h"
#include "engine/physics/geometry2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::detail {

inline b2Vec2 toB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
b2BodyType toB2(RigidbodyType2D type);

// Shapes closer than this touch: touching counts as overlapping.
inline constexpr float touchDistance = 1e-5f;

// The fixture's exact outline for queries: Box2D's polygon and edge skin left out. Valid while the fixture lives.
b2DistanceProxy coreProxy(const b2Fixture& fixture);
// Distance between a probe and the fixture's exact outline (0 when they overlap); nearest is set to the
// fixture's point nearest the probe.
float coreDistance(const b2Fixture& fixture, const b2DistanceProxy& probe, const b2Transform& probeTransform,
                   Vector2* nearest = nullptr);
// A circle of radius r (0 for a ray) swept from origin along a unit direction, from outside the fixture.
[[nodiscard]] std::optional<SweepHit> sweepFixture(const b2Fixture& fixture, Vector2 origin, Vector2 direction, float r);
// Calls f(b2Fixture&) for every fixture whose box (Box2D's, a little grown) touches box; f returns false to stop.
template <class F>
void queryBox(b2World& world, const b2AABB& box, F&& f) {
    struct Callback : b2QueryCallback {
        explicit Callback(F& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override { return visit(*fixture); }
        F& visit;
    } callback(f);
    world.QueryAABB(&callback, box);
}

// Where two fixtures of different colliders touch, normals pointing from `other` towards `self`.
void appendContacts(const b2Fixture& self, const b2Fixture& other, std::vector<ContactPoint2D>& contacts);

}  // namespace engine::detail
