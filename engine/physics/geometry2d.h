#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// Box2D welds polygon corners closer than half its linear slop (0.005).
inline constexpr float weldDistance = 0.0025f * 1.01f;

// One convex part of a collider's outline in its own local space: a circle, a convex polygon of 3..8 points
// or a segment. Polygon colliders give several; the world turns each into one Box2D fixture.
struct ShapePiece {
    enum class Kind { Circle, Polygon, Segment };
    Kind kind = Kind::Circle;
    std::vector<Vector2> points;  // the circle's centre, the polygon's corners (counter-clockwise) or the segment's ends
    float radius = 0;
};

// A 2D affine map: p -> (a p.x + b p.y + tx, c p.x + d p.y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // A transform's local-to-world map, seen from above (z dropped).
    static Affine2 of(const Transform& transform);
    // Moves into a frame at position, turned by angle radians.
    static Affine2 intoFrame(Vector2 position, float angle);

    Vector2 apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // How much a radius grows: the longer of the two mapped axes.
    float radiusScale() const;
    // Applies other first, then this.
    Affine2 after(const Affine2& other) const;
    // Equal within a small tolerance, so float noise does not rebuild shapes.
    bool near(const Affine2& other) const;
};

// Position and angle (radians) of a body; transforms reduce to this in the plane.
struct Pose2 {
    Vector2 position;
    float angle = 0;

    static Pose2 of(const Transform& transform);
    bool near(const Pose2& other) const;
};

// Convex parts of a closed path of any winding, each with at most maxPoints corners; collinear and repeated
// points are dropped, concave paths are cut into triangles. Empty for fewer than three distinct corners;
// `simple` turns false when the path crosses itself, and the parts are then only a best effort.
std::vector<std::vector<Vector2>> convexParts(std::span<const Vector2> path, int maxPoints, bool& simple);

// Whether Box2D can hold these corners as one polygon without merging points (it welds corners closer than
// a small slop and would replace a degenerate polygon with a default box).
bool representablePolygon(std::span<const Vector2> corners);

// A ray (unit direction) sweeping a circle of `radius`: where it first touches a shape. Distances are along the
// ray; normal is the shape's surface normal at the touch, pointing back at the sweep.
struct SweepHit {
    float distance = 0;
    Vector2 normal;
};
// Circle of radius r (0 for a ray) against a disc.
[[nodiscard]] std::optional<SweepHit> sweepDisc(Vector2 origin, Vector2 direction, float r, Vector2 centre, float discRadius);
// Against the sausage around a segment: its two sides and rounded ends.
[[nodiscard]] std::optional<SweepHit> sweepSegment(Vector2 origin, Vector2 direction, float r, Vector2 a, Vector2 b);
// Against a closed convex polygon, from outside.
[[nodiscard]] std::optional<SweepHit> sweepPolygon(Vector2 origin, Vector2 direction, float r, std::span<const Vector2> corners);

}  // namespace engine::detail
