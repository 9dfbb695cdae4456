#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace Root {

// A rectangle around its object, given by margins from the object's position; the raycast selector
// tests against it.
class BoundingBox : public engine::Component {
public:
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    bool drawGizmos = true;  // editor drawing only

    void fields(engine::Fields& f) override;

    float Left() const { return left; }
    float Right() const { return right; }
    float Top() const { return top; }
    float Bottom() const { return bottom; }
    engine::Vector3 UpperLeft() const { return Corner(-left, top); }
    engine::Vector3 UpperRight() const { return Corner(right, top); }
    engine::Vector3 LowerLeft() const { return Corner(-left, -bottom); }
    engine::Vector3 LowerRight() const { return Corner(right, -bottom); }
    engine::Vector3 Min() const { return LowerLeft(); }
    engine::Vector3 Max() const { return UpperRight(); }
    engine::Vector3 Center() const { return Corner((right - left) / 2, (top - bottom) / 2); }
    engine::Vector2 Size() const { return {left + right, top + bottom}; }
    engine::Vector2 Extents() const { return Size() / 2; }

protected:
    void awake() override;

private:
    // The object's world position moved by (dx, dy).
    engine::Vector3 Corner(float dx, float dy) const;

    engine::Ptr<engine::Transform> _transform;
};

}  // namespace Root
