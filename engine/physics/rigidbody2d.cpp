/*
 * Holds a rigid body's settings and motion as component fields and passes them on to its Box2D
 * body while it has one. Values set without a Box2D body stay in the fields, and the getters of
 * pose and velocity then fall back on the transform or those fields. Pose changes go through the
 * transform, and PhysicsWorld brings the Box2D side in line. Angles are degrees here and radians
 * in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/physics_world.h"

namespace engine {

ENGINE_REGISTER(engine, Rigidbody2D, Component)

using detail::fromB2;
using detail::toB2;

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    // The world lists its bodies by raw pointer, so one that still has a Box2D side must leave
    // before its memory goes.
    if (m_body) detail::PhysicsWorld::get().remove(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    m_bodyType = type;
    if (m_body) m_body->SetType(detail::toB2(type));
}

Vector2 Rigidbody2D::position() const {
    return m_body ? fromB2(m_body->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::setPosition(Vector2 position) {
    transform().setPosition(position.toVector3(transform().position().z));
    // Without this sync, position() would still read the Box2D body's old place until the next
    // step.
    detail::PhysicsWorld::get().syncAll();
}

float Rigidbody2D::rotation() const {
    return m_body ? m_body->GetAngle() * mathf::rad2Deg : transform().eulerAngles().z;
}

void Rigidbody2D::setRotation(float degrees) {
    // Only z is replaced, so a tilt about x or y survives.
    Vector3 euler = transform().eulerAngles();
    euler.z = degrees;
    transform().setEulerAngles(euler);
    detail::PhysicsWorld::get().syncAll();
}

Vector2 Rigidbody2D::velocity() const { return m_body ? fromB2(m_body->GetLinearVelocity()) : m_velocity; }

void Rigidbody2D::setVelocity(Vector2 velocity) {
    m_velocity = velocity;
    if (!m_body) return;
    // Box2D ignores this on a static body, so velocity() can then differ from m_velocity.
    m_body->SetLinearVelocity(toB2(velocity));
    if (velocity.sqrMagnitude() > 0) m_body->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * mathf::rad2Deg : m_angularVelocity;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (!m_body) return;
    m_body->SetAngularVelocity(degreesPerSecond * mathf::deg2Rad);
    if (degreesPerSecond != 0) m_body->SetAwake(true);
}

void Rigidbody2D::setGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::setSimulated(bool simulated) {
    m_simulated = simulated;
    if (m_body) m_body->SetEnabled(simulated);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (m_body) m_body->SetFixedRotation(freeze);
}

// Only stores the target: a second call before the step replaces the first.
void Rigidbody2D::movePosition(Vector2 position) { m_pendingMove = position; }

void Rigidbody2D::addForce(Vector2 force) {
    // Without a Box2D body the force is dropped, not kept for later; true wakes a sleeping body.
    if (m_body && m_bodyType == RigidbodyType2D::Dynamic) m_body->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::onEnable() { detail::PhysicsWorld::get().add(*this); }

void Rigidbody2D::onDisable() { detail::PhysicsWorld::get().remove(*this); }

void Rigidbody2D::fields(Fields& f) {
    // Writes go through the setters so that a changed field also reaches a live Box2D body.
    f.property("bodyType", [this] { return m_bodyType; }, [this](RigidbodyType2D type) { setBodyType(type); });
    f.property("gravityScale", [this] { return m_gravityScale; }, [this](float scale) { setGravityScale(scale); });
    f.property("simulated", [this] { return m_simulated; }, [this](bool on) { setSimulated(on); });
    f.property("freezeRotation", [this] { return m_freezeRotation; }, [this](bool on) { setFreezeRotation(on); });
}

}  // namespace engine
