/*
 * Computes world placement lazily from the local values and the parent chain. A public world read
 * first calls refreshed(), which stamps this transform and its stale ancestors, and then a
 * fresh...() function, which computes the one value asked for and keeps it. Setters clear the
 * stamps from here down through markStale(). Calling a fresh...() function without refreshed()
 * could return values from before a move, since markStale() leaves them in place.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, Transform, Component)

namespace {
// Stamps are never reused, so a new parent at a freed one's address still reads as a change.
std::uint64_t lastStamp = 0;
}  // namespace

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

std::uint64_t Transform::refreshed() const {
    if (m_cache.stamp != 0) return m_cache.stamp;
    const Transform* up = parent();
    // The parent is stamped first, which keeps the rule that a fresh transform has only fresh
    // ancestors. With a stale root, child and grandchild and no stamps given yet, a read of the
    // grandchild hands out 1, 2 and 3 from the top.
    if (up) up->refreshed();
    m_cache.parent = up;
    // Incremented before use, so no stamp is 0, the value that means stale.
    m_cache.stamp = ++lastStamp;
    // Drops the old values without computing new ones; each is rebuilt when it is first read.
    m_cache.parts = 0;
    return m_cache.stamp;
}

void Transform::markStale() {
    // A child can only become fresh after its parent, so below a stale transform there is nothing
    // left to mark. Moving an object twice between reads walks its subtree once.
    if (m_cache.stamp == 0) return;
    m_cache.stamp = 0;
    const GameObject& object = gameObject();
    for (int i = 0; i < object.childCount(); ++i) object.child(i)->transform().markStale();
}

template <class T, class Compute>
const T& Transform::part(std::uint8_t& parts, Part which, T& slot, Compute compute) {
    // Each value has its own bit: with ToWorld (1) and Position (4) computed, parts is 5 and a
    // read of Rotation (8) still computes.
    if (parts & which) return slot;
    slot = compute();
    parts |= which;
    return slot;
}

Transform::LocalCache& Transform::freshLocal() const {
    const Vector3 position = freshLocalPosition();
    // Compares the inputs instead of relying on the stamp, so a move of the parent alone keeps
    // both local matrices. The position comes from a virtual call, as a subclass may derive it
    // from more than m_localPosition.
    if (detail::sameBits(m_local.position, position) && detail::sameBits(m_local.rotation, m_localRotation) &&
        detail::sameBits(m_local.scale, m_localScale)) {
        return m_local;
    }
    m_local.position = position;
    m_local.rotation = m_localRotation;
    m_local.scale = m_localScale;
    m_local.parts = 0;
    return m_local;
}

const Matrix4x4& Transform::localTrs() const {
    LocalCache& local = freshLocal();
    return part(local.parts, ToWorld, local.trs,
                [&local] { return Matrix4x4::trs(local.position, local.rotation, local.scale); });
}

const Matrix4x4& Transform::localInverse() const {
    LocalCache& local = freshLocal();
    return part(local.parts, ToLocal, local.inverse,
                [&local] { return Matrix4x4::inverseTrs(local.position, local.rotation, local.scale); });
}

// Each value is built from the parent's in the same operations, in the same order, as a walk up the chain.
const Matrix4x4& Transform::freshToWorld() const {
    return part(m_cache.parts, ToWorld, m_cache.toWorld, [this] {
        const Matrix4x4& local = localTrs();
        const Transform* up = m_cache.parent;
        // Goes up recursively until an ancestor already has its matrix, so siblings read after one
        // move share the parent's result.
        return up ? up->freshToWorld() * local : local;
    });
}

const Matrix4x4& Transform::freshToLocal() const {
    return part(m_cache.parts, ToLocal, m_cache.toLocal, [this] {
        const Matrix4x4& local = localInverse();
        const Transform* up = m_cache.parent;
        // The inverse of parent * local is the local inverse times the parent's inverse, hence the
        // order opposite to freshToWorld().
        return up ? local * up->freshToLocal() : local;
    });
}

const Vector3& Transform::freshPosition() const {
    return part(m_cache.parts, Position, m_cache.position, [this] {
        const Transform* up = m_cache.parent;
        // An object's own rotation and scale do not affect where it sits, so the parent's matrix
        // is enough and its own is not built.
        return up ? up->freshToWorld().multiplyPoint(freshLocalPosition()) : freshLocalPosition();
    });
}

const Quaternion& Transform::freshRotation() const {
    return part(m_cache.parts, Rotation, m_cache.rotation, [this] {
        const Transform* up = m_cache.parent;
        return up ? up->freshRotation() * m_localRotation : m_localRotation;
    });
}

const Vector3& Transform::freshLossyScale() const {
    return part(m_cache.parts, LossyScale, m_cache.lossyScale, [this] {
        const Transform* up = m_cache.parent;
        return up ? scale(up->freshLossyScale(), m_localScale) : m_localScale;
    });
}

void Transform::setLocalPosition(Vector3 position) {
    setPlacement(m_localPosition, position);
}

Vector3 Transform::position() const {
    refreshed();
    return freshPosition();
}

void Transform::setPosition(Vector3 position) {
    const Transform* up = parent();
    // The local position is measured in the parent's space: under an unrotated parent at the
    // origin with scale 2, world x 6 is stored as 3.
    setLocalPosition(up ? up->inverseTransformPoint(position) : position);
}

void Transform::setLocalRotation(Quaternion rotation) {
    setPlacement(m_localRotation, rotation.normalized());
}

Quaternion Transform::rotation() const {
    refreshed();
    return freshRotation();
}

void Transform::setRotation(Quaternion rotation) {
    const Transform* up = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left to solve for
    // local.
    setLocalRotation(up ? up->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::localEulerAngles() const { return m_localRotation.eulerAngles(); }
void Transform::setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }
Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }

void Transform::setLocalScale(Vector3 scale) {
    setPlacement(m_localScale, scale);
}

Vector3 Transform::lossyScale() const {
    refreshed();
    return freshLossyScale();
}

void Transform::setWorldPlacement(const Placement& placement) {
    setPosition(placement.position);
    setRotation(placement.rotation);
    const Transform* up = parent();
    if (!up) {
        setLocalScale(placement.scale);
        return;
    }
    const Vector3 by = up->lossyScale();
    // A world scale of 6 under a parent scale of 2 is stored as 3, which lossyScale() multiplies
    // back to 6. Under a parent scale of 0 the 6 is stored as it is.
    const auto divided = [](float value, float divisor) { return divisor == 0 ? value : value / divisor; };
    setLocalScale({divided(placement.scale.x, by.x), divided(placement.scale.y, by.y),
                   divided(placement.scale.z, by.z)});
}

void Transform::translate(Vector3 delta) { setPosition(position() + rotation() * delta); }
void Transform::translateWorld(Vector3 delta) { setPosition(position() + delta); }

Vector3 Transform::transformPoint(Vector3 local) const {
    refreshed();
    return freshToWorld().multiplyPoint(local);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    refreshed();
    return freshToLocal().multiplyPoint(world);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    refreshed();
    return freshToWorld();
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    refreshed();
    return freshToLocal();
}

void Transform::fields(Fields& f) {
    // A visit that only reads these members also marks the subtree stale, as the call below does
    // not depend on what f did.
    f("position", m_localPosition)("rotation", m_localRotation)("scale", m_localScale);
    // Reading scene data or a copy writes the members directly.
    placementChanged();
}

}  // namespace engine
