/*
 * Keeps a collider registered with the physics world while it is enabled, and answers queries
 * about its shape. Setters store the value and raise the shape version; overlapPoint and
 * attachedRigidbody sync with the world before they read its state, and closestPoint relies on the
 * sync done inside overlapPoint. bounds is the exception: it works straight from buildPieces and
 * the transform, so it needs no binding.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

ENGINE_REGISTER_ABSTRACT(engine, Collider2D, Component)

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // Normally gone at onDisable; a collider freed while registered leaves without calls to a half-destroyed object.
    if (m_binding) detail::PhysicsWorld::get().remove(*this, false);
}

void Collider2D::setOffset(Vector2 offset) {
    m_offset = offset;
    shapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
    // Setting the same value leaves the shape version alone, so no rebuild is asked for; setOffset
    // has no such check.
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (m_binding) {
        detail::PhysicsWorld::get().sync(const_cast<Collider2D&>(*this));
        return m_binding->rider;
    }
    return nullptr;
}

Bounds Collider2D::bounds() const {
    std::vector<detail::ShapePiece> pieces;
    buildPieces(pieces);
    const detail::Affine2 toWorld = detail::Affine2::of(transform());
    const float z = transform().position().z;
    const float big = std::numeric_limits<float>::max();
    // The box starts inside out, so the first point sets both corners. With no points it stays
    // that way, and the low.x > high.x test below returns a box of no size at the object's
    // position.
    Vector2 low{big, big};
    Vector2 high{-big, -big};
    auto include = [&](Vector2 p, float grow) {
        low = {std::min(low.x, p.x - grow), std::min(low.y, p.y - grow)};
        high = {std::max(high.x, p.x + grow), std::max(high.y, p.y + grow)};
    };
    for (const detail::ShapePiece& piece : pieces) {
        // A circle piece holds just its centre, so the box grows by the scaled radius: radius 0.5
        // under scale (2, 3) grows it by 1.5 on each side.
        const float grow = piece.kind == detail::ShapePiece::Kind::Circle
                               ? std::fabs(piece.radius) * toWorld.radiusScale()
                               : 0;
        for (Vector2 p : piece.points) include(toWorld.apply(p), grow);
    }
    if (low.x > high.x) return {transform().position(), {}};
    return Bounds::fromMinMax(low.toVector3(z), high.toVector3(z));
}

bool Collider2D::overlapPoint(Vector2 point) const {
    detail::PhysicsWorld& world = detail::PhysicsWorld::get();
    world.sync(const_cast<Collider2D&>(*this));
    const std::vector<b2Fixture*>* fixtures = world.liveFixtures(*this);
    if (!fixtures) return false;
    return std::any_of(fixtures->begin(), fixtures->end(),
                       [&](const b2Fixture* fixture) { return fixture->TestPoint(detail::toB2(point)); });
}

Vector2 Collider2D::closestPoint(Vector2 point) const {
    if (overlapPoint(point)) return point;
    const std::vector<b2Fixture*>* fixtures = detail::PhysicsWorld::liveFixtures(*this);
    if (!fixtures) return point;
    const b2Vec2 probePoint = detail::toB2(point);
    b2DistanceProxy probe;
    // The proxy keeps a pointer to probePoint, so that variable must outlive the loop.
    probe.Set(&probePoint, 1, 0);
    b2Transform identity;
    identity.SetIdentity();
    Vector2 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const b2Fixture* fixture : *fixtures) {
        Vector2 nearest;
        const float distance = detail::coreDistance(*fixture, probe, identity, &nearest);
        // On equal distances the earlier fixture wins; with an empty list best stays the input
        // point.
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = nearest;
    }
    return best;
}

void Collider2D::onEnable() { detail::PhysicsWorld::get().add(*this); }

void Collider2D::onDisable() { detail::PhysicsWorld::get().remove(*this); }

void Collider2D::fields(Fields& f) {
    f.property("offset", [this] { return m_offset; }, [this](Vector2 offset) { setOffset(offset); });
    f.property("isTrigger", [this] { return m_isTrigger; }, [this](bool trigger) { setIsTrigger(trigger); });
}

}  // namespace engine
