#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace engine {

// Placement of a GameObject relative to its parent: position, rotation and scale. Every object has one,
// first in its component list; subclasses (rect transforms) are chosen when the object is created.
class Transform : public Component {
public:
    // Virtual so that a rect transform can derive x and y from its anchors.
    virtual Vector3 localPosition() const { return m_localPosition; }
    virtual void setLocalPosition(Vector3 position) { m_localPosition = position; }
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
    void setLocalScale(Vector3 scale) { m_localScale = scale; }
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

    void fields(Fields& fields) override;

private:
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1, 1, 1};
};

}  // namespace engine
