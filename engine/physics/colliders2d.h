#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

// A rectangle centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    ColliderKind kind() const override { return ColliderKind::Box; }
    // Local units; default 1 x 1.
    Vector2 size() const { return m_size; }
    void setSize(Vector2 size);
    // Size and offset from a box in the object's local space (a mesh's or a sprite's bounds).
    void fitTo(const Bounds& localBounds);

    void fields(Fields& fields) override;

protected:
    void buildPieces(std::vector<detail::ShapePiece>& pieces) const override;

private:
    Vector2 m_size{1, 1};
};

// A disc around the offset. Objects may hold several; the radius may change while it is live.
class CircleCollider2D : public Collider2D {
public:
    ColliderKind kind() const override { return ColliderKind::Circle; }
    // Local units, default 0.5; scaled by the larger axis of the transform's scale.
    float radius() const { return m_radius; }
    void setRadius(float radius);

    void fields(Fields& fields) override;

protected:
    void buildPieces(std::vector<detail::ShapePiece>& pieces) const override;

private:
    float m_radius = 0.5f;
};

// One or more closed paths, each a simple polygon of any winding; concave ones are cut into convex parts.
// A new one holds one path, the unit square.
class PolygonCollider2D : public Collider2D {
public:
    ColliderKind kind() const override { return ColliderKind::Polygon; }
    int pathCount() const { return static_cast<int>(m_paths.size()); }
    // Grows with empty paths or drops the last ones.
    void setPathCount(int count);
    // Empty (logged) for an index out of range.
    std::vector<Vector2> path(int index) const;
    // Out of range is logged and ignored. A path of fewer than three distinct points adds nothing; one that
    // crosses itself is logged, and only some of its area may be solid.
    void setPath(int index, std::span<const Vector2> points);
    // Path 0, and replacing every path by one.
    std::vector<Vector2> points() const { return path(0); }
    void setPoints(std::span<const Vector2> points);

    void fields(Fields& fields) override;

protected:
    void buildPieces(std::vector<detail::ShapePiece>& pieces) const override;

private:
    std::vector<std::vector<Vector2>> m_paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

// An open line through its points, solid from both sides; it has no inside.
class EdgeCollider2D : public Collider2D {
public:
    ColliderKind kind() const override { return ColliderKind::Edge; }
    const std::vector<Vector2>& points() const { return m_points; }
    // Needs two points or more; fewer is logged and ignored.
    void setPoints(std::span<const Vector2> points);
    int pointCount() const { return static_cast<int>(m_points.size()); }
    int edgeCount() const { return pointCount() - 1; }

    void fields(Fields& fields) override;

protected:
    void buildPieces(std::vector<detail::ShapePiece>& pieces) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
