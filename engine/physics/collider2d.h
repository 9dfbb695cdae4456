#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/data/enums.h"

namespace engine {

class Rigidbody2D;

namespace detail {
class PhysicsWorld;
struct ColliderBinding;
struct ShapePiece;
}  // namespace detail

// What shape a collider has. Capsule and Composite are named for data that mentions them; no collider of
// those kinds exists yet.
enum class ColliderKind { Box, Circle, Polygon, Capsule, Edge, Composite };
ENGINE_ENUM(ColliderKind, {"Box", ColliderKind::Box}, {"Circle", ColliderKind::Circle},
            {"Polygon", ColliderKind::Polygon}, {"Capsule", ColliderKind::Capsule}, {"Edge", ColliderKind::Edge},
            {"Composite", ColliderKind::Composite})

// A 2D shape on an object, for queries, triggers and contacts. It rides on the nearest Rigidbody2D at or
// above its object; without one it is static. It follows its transform's position, z rotation and scale.
// Enabled colliders on active objects take part; disabling or destroying one mid-overlap raises the exits.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    virtual ColliderKind kind() const = 0;

    // Shift of the shape in the object's local space.
    Vector2 offset() const { return m_offset; }
    void setOffset(Vector2 offset);
    // A trigger reports overlaps (trigger calls) and never pushes bodies.
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool trigger);

    // The body it rides on; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // World box of the shape from its current transform; z extent 0 at the object's z.
    Bounds bounds() const;
    // The point itself when inside (or on the edge), else the nearest point of the shape. A disabled
    // collider answers the point.
    Vector2 closestPoint(Vector2 point) const;
    // Inside or on the edge; edges contain no points. False while disabled.
    bool overlapPoint(Vector2 point) const;

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

    // The outline in the object's local space, offset applied.
    virtual void buildPieces(std::vector<detail::ShapePiece>& pieces) const = 0;
    // Subclasses call it when their shape changes, so a live collider rebuilds.
    void shapeChanged() { ++m_shapeVersion; }

private:
    friend class detail::PhysicsWorld;

    Vector2 m_offset;
    bool m_isTrigger = false;
    int m_shapeVersion = 0;
    // Box2D state while enabled.
    std::unique_ptr<detail::ColliderBinding> m_binding;
};

}  // namespace engine
