#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/revision.h"

namespace engine {

namespace detail {
// Equal to the bit: a setter given what it holds (even -0 for 0) changes nothing, so caches stay.
template <class T>
bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace detail

// Placement of a GameObject relative to its parent: position, rotation and scale. Every object has one,
// first in its component list; subclasses (rect transforms) are chosen when the object is created.
// World values are cached: a change of placement, or a new parent, marks the transform and everything below
// it stale, so a read of an unmoved transform costs one check and a moved one recomputes only what it uses.
class Transform : public Component {
public:
    // Virtual so that a rect transform can derive x and y from its anchors.
    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void setLocalPosition(Vector3 position);
    Vector3 position() const;
    void setPosition(Vector3 position);

    Quaternion localRotation() const { return m_localRotation; }
    void setLocalRotation(Quaternion rotation);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const;
    void setEulerAngles(Vector3 degrees);

    // A negative x mirrors.
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 scale);
    // Product of the scales up the chain; exact only without rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;

    // World position, rotation and lossy scale together: what reparenting keeps so that nothing jumps.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };
    Placement worldPlacement() const { return {position(), rotation(), lossyScale()}; }
    // The local scale divides out the parent's lossy scale (a zero parent axis keeps the value).
    void setWorldPlacement(const Placement& placement);

    // Moves along the object's own axes (rotation applied, scale not).
    void translate(Vector3 delta);
    // Moves in world axes.
    void translateWorld(Vector3 delta);

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // The parent's transform; nullptr for a root.
    Transform* parent() const;

    // Changes whenever the world placement (or a rect transform's rectangle) may have changed, here or
    // above: a pass that keeps its stamp from last time can skip an object that did not move.
    std::uint64_t worldStamp() const { return refreshed(); }

    void fields(Fields& fields) override;

protected:
    // This transform's cache is stale, and so are those of everything below it.
    void placementChanged() {
        markStale();
        detail::notePlacementChange(&gameObject());
    }
    // A placement member's setter: a value with the bits it holds changes nothing, so caches stay.
    template <class T>
    void setPlacement(T& member, const T& value) {
        if (detail::sameBits(member, value)) return;
        member = value;
        placementChanged();
    }
    // Starts a new stamp when the cache is stale, after the parent's; returns the stamp.
    std::uint64_t refreshed() const;
    // The stamp of the cache as it stands; valid right after refreshed().
    std::uint64_t currentStamp() const { return m_cache.stamp; }
    // The local position as the cache reads it, right after refreshed().
    virtual Vector3 freshLocalPosition() const { return m_localPosition; }

private:
    // A new parent makes the object's subtree stale.
    friend class GameObject;

    enum Part : std::uint8_t { ToWorld = 1, ToLocal = 2, Position = 4, Rotation = 8, LossyScale = 16 };
    struct WorldCache {
        const Transform* parent = nullptr;  // the parent it was built under: never followed stale
        std::uint64_t stamp = 0;            // 0: stale, and then so is everything below
        std::uint8_t parts = 0;   // which values below are computed for this stamp
        Matrix4x4 toWorld;
        Matrix4x4 toLocal;
        Vector3 position;
        Quaternion rotation;
        Vector3 lossyScale;
    };

    // The local values the local matrices were built from, and the matrices: a move above rebuilds neither.
    struct LocalCache {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        std::uint8_t parts = 0;  // ToWorld: trs built; ToLocal: its inverse built
        Matrix4x4 trs;
        Matrix4x4 inverse;
    };

    // Stale from here down. A fresh transform's ancestors are all fresh, so the walk stops where it meets
    // a stale one.
    void markStale();
    // The world values, computed on first use for the current stamp; right after refreshed().
    const Matrix4x4& freshToWorld() const;
    const Matrix4x4& freshToLocal() const;
    const Vector3& freshPosition() const;
    const Quaternion& freshRotation() const;
    const Vector3& freshLossyScale() const;
    template <class T, class Compute>
    static const T& part(std::uint8_t& parts, Part which, T& slot, Compute compute);
    // The local matrices of the local values as the cache reads them; right after refreshed().
    const Matrix4x4& localTrs() const;
    const Matrix4x4& localInverse() const;
    // The local cache, emptied first when the local values are no longer those it was built from.
    LocalCache& freshLocal() const;

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1, 1, 1};
    mutable WorldCache m_cache;
    mutable LocalCache m_local;
};

}  // namespace engine
