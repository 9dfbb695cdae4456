/*
 * Bridges engine geometry and Box2D fixtures, for distance queries, sweeps and contact points.
 * Distances go through b2Distance with the proxy from coreProxy, while sweeps move the shape's
 * points into world space and hand them to the sweep functions of geometry2d. Contacts are worked
 * out afresh from the two fixtures' current transforms: appendContacts puts the pair in the order
 * Box2D needs, collide picks the routine, and the normal is then turned to suit the receiver.
 */
#include "engine/physics/fixture_geometry.h"

#include <utility>

namespace engine::detail {

namespace {

// Box2D's collision routines take the lower-ranked shape first.
int collideRank(b2Shape::Type type) {
    // A rank of -1 marks a shape type with no routine here; appendContacts drops such pairs before
    // collide runs.
    switch (type) {
        case b2Shape::e_edge: return 0;
        case b2Shape::e_polygon: return 1;
        case b2Shape::e_circle: return 2;
        default: return -1;
    }
}

void collide(b2Manifold& manifold, const b2Fixture& a, const b2Fixture& b) {
    const b2Shape* shapeA = a.GetShape();
    const b2Shape* shapeB = b.GetShape();
    const b2Transform& xfA = a.GetBody()->GetTransform();
    const b2Transform& xfB = b.GetBody()->GetTransform();
    // Cleared first, so a pair that reaches no routine, such as two edges, reads as having no
    // contact.
    manifold.pointCount = 0;
    // Cast only once the type is known: a wrong downcast is undefined even unused.
    auto circleB = [&] { return static_cast<const b2CircleShape*>(shapeB); };
    auto polygonB = [&] { return static_cast<const b2PolygonShape*>(shapeB); };
    // The casts below depend on a ranking no higher than b. A circle has the highest rank, so if a
    // is a circle b must be one too, and a polygon a leaves only a polygon or a circle for b.
    const bool bIsCircle = shapeB->GetType() == b2Shape::e_circle;
    switch (shapeA->GetType()) {
        case b2Shape::e_circle:
            b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(shapeA), xfA, circleB(), xfB);
            break;
        case b2Shape::e_polygon: {
            const auto* polygonA = static_cast<const b2PolygonShape*>(shapeA);
            if (bIsCircle) b2CollidePolygonAndCircle(&manifold, polygonA, xfA, circleB(), xfB);
            else b2CollidePolygons(&manifold, polygonA, xfA, polygonB(), xfB);
            break;
        }
        case b2Shape::e_edge: {
            const auto* edgeA = static_cast<const b2EdgeShape*>(shapeA);
            if (bIsCircle) b2CollideEdgeAndCircle(&manifold, edgeA, xfA, circleB(), xfB);
            else if (shapeB->GetType() == b2Shape::e_polygon) {
                b2CollideEdgeAndPolygon(&manifold, edgeA, xfA, polygonB(), xfB);
            }
            break;  // two edges have no contact points
        }
        default: break;
    }
}

}  // namespace

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

b2DistanceProxy coreProxy(const b2Fixture& fixture) {
    b2DistanceProxy proxy;
    proxy.Set(fixture.GetShape(), 0);
    // A circle's proxy is a single point, so its radius is the shape itself and has to stay.
    if (fixture.GetType() != b2Shape::e_circle) proxy.m_radius = 0;
    return proxy;
}

float coreDistance(const b2Fixture& fixture, const b2DistanceProxy& probe, const b2Transform& probeTransform,
                   Vector2* nearest) {
    b2DistanceInput input;
    input.proxyA = probe;
    input.proxyB = coreProxy(fixture);
    input.transformA = probeTransform;
    input.transformB = fixture.GetBody()->GetTransform();
    // With radii counted, distance and nearest refer to the circle's rim and not its centre: a
    // point probe at (3, 0) and a circle of radius 1 at the origin give distance 2 and nearest (1,
    // 0).
    input.useRadii = true;
    b2SimplexCache cache;
    // A count of 0 tells b2Distance that there is no earlier result to start from; the cache must
    // not be passed in uninitialised.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (nearest) *nearest = fromB2(output.pointB);
    return output.distance;
}

std::optional<SweepHit> sweepFixture(const b2Fixture& fixture, Vector2 origin, Vector2 direction, float r) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape* shape = fixture.GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            return sweepDisc(origin, direction, r, fromB2(b2Mul(xf, circle->m_p)), circle->m_radius);
        }
        case b2Shape::e_polygon: {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            std::vector<Vector2> corners;
            // The corners are passed on without the polygon's skin radius, so sweeps meet the same
            // outline as coreDistance.
            for (int i = 0; i < polygon->m_count; ++i) corners.push_back(fromB2(b2Mul(xf, polygon->m_vertices[i])));
            return sweepPolygon(origin, direction, r, corners);
        }
        case b2Shape::e_edge: {
            const auto* edge = static_cast<const b2EdgeShape*>(shape);
            return sweepSegment(origin, direction, r, fromB2(b2Mul(xf, edge->m_vertex1)),
                                fromB2(b2Mul(xf, edge->m_vertex2)));
        }
        // Other shape types are never hit by a sweep.
        default: return std::nullopt;
    }
}

void appendContacts(const b2Fixture& self, const b2Fixture& other, std::vector<ContactPoint2D>& contacts) {
    const b2Fixture* a = &self;
    const b2Fixture* b = &other;
    // For a circle self against a polygon other the ranks are 2 and 1, so they swap and a becomes
    // other. Box2D's normal then already points towards self, which is why only the unswapped case
    // negates it.
    const bool swapped = collideRank(a->GetType()) > collideRank(b->GetType());
    if (swapped) std::swap(a, b);
    if (collideRank(a->GetType()) < 0 || collideRank(b->GetType()) < 0) return;

    b2Manifold manifold;
    collide(manifold, *a, *b);
    if (manifold.pointCount == 0) return;
    b2WorldManifold world;
    // The manifold is stored in the shapes' local frames, so this call needs the same a and b, in
    // the same order, as collide.
    world.Initialize(&manifold, a->GetBody()->GetTransform(), a->GetShape()->m_radius, b->GetBody()->GetTransform(),
                     b->GetShape()->m_radius);
    // Box2D's normal points from a to b; the receiver wants it from the other side towards itself.
    const Vector2 normal = swapped ? fromB2(world.normal) : -fromB2(world.normal);
    for (int i = 0; i < manifold.pointCount; ++i) {
        contacts.push_back({fromB2(world.points[i]), normal, world.separations[i]});
    }
}

}  // namespace engine::detail
