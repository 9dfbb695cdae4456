#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, Transform, Component)

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->transformPoint(localPosition()) : localPosition();
}

void Transform::setPosition(Vector3 position) {
    const Transform* up = parent();
    setLocalPosition(up ? up->inverseTransformPoint(position) : position);
}

void Transform::setLocalRotation(Quaternion rotation) { m_localRotation = rotation.normalized(); }

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * m_localRotation : m_localRotation;
}

void Transform::setRotation(Quaternion rotation) {
    const Transform* up = parent();
    setLocalRotation(up ? up->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::localEulerAngles() const { return m_localRotation.eulerAngles(); }
void Transform::setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? scale(up->lossyScale(), m_localScale) : m_localScale;
}

void Transform::setWorldPlacement(const Placement& placement) {
    setPosition(placement.position);
    setRotation(placement.rotation);
    const Transform* up = parent();
    if (!up) {
        m_localScale = placement.scale;
        return;
    }
    const Vector3 by = up->lossyScale();
    const auto part = [](float value, float divisor) { return divisor == 0 ? value : value / divisor; };
    m_localScale = {part(placement.scale.x, by.x), part(placement.scale.y, by.y), part(placement.scale.z, by.z)};
}

void Transform::translate(Vector3 delta) { setPosition(position() + rotation() * delta); }
void Transform::translateWorld(Vector3 delta) { setPosition(position() + delta); }

Vector3 Transform::transformPoint(Vector3 local) const { return localToWorldMatrix().multiplyPoint(local); }
Vector3 Transform::inverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().multiplyPoint(world); }

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::trs(localPosition(), m_localRotation, m_localScale);
    const Transform* up = parent();
    return up ? up->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const Matrix4x4 local = Matrix4x4::inverseTrs(localPosition(), m_localRotation, m_localScale);
    const Transform* up = parent();
    return up ? local * up->worldToLocalMatrix() : local;
}

void Transform::fields(Fields& f) {
    f("position", m_localPosition)("rotation", m_localRotation)("scale", m_localScale);
}

}  // namespace engine
