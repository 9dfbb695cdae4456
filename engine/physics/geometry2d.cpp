/*
 * Supplies the plain 2D mathematics behind the colliders: affine maps and poses taken from
 * transforms, the cutting of paths into convex parts, and circle sweeps. convexParts cleans a
 * path, makes it counter-clockwise and returns it whole or clips it into triangles; the helpers
 * for convexity and ears rely on that winding. The sweeps build on each other, a polygon being
 * tested as its edges and an edge as two end discs and two sides. They expect a unit direction,
 * since the distance they return is measured along it.
 */
#include "engine/physics/geometry2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine::detail {

namespace {

// Below this, two corners are one point and three corners lie on a line.
constexpr float samePoint = 1e-6f;
// Map and pose comparisons: far below what a player can see, far above float noise of a recomputed matrix.
constexpr float nearTolerance = 1e-5f;

// The tolerance is absolute up to a magnitude of 1 and grows with p beyond that: at p = 1000
// values may differ by 0.01.
bool nearValue(float p, float q) { return std::fabs(p - q) <= nearTolerance * std::max(1.0f, std::fabs(p)); }

float signedArea(std::span<const Vector2> points) {
    float twice = 0;
    // The modulo joins the last corner to the first. The sum is positive for counter-clockwise
    // order and negative for clockwise.
    for (size_t i = 0; i < points.size(); ++i) twice += cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2;
}

// Drops repeated corners and corners on the line through their neighbours.
std::vector<Vector2> cleaned(std::span<const Vector2> path) {
    std::vector<Vector2> points;
    for (Vector2 p : path) {
        if (points.empty() || distance(points.back(), p) > samePoint) points.push_back(p);
    }
    while (points.size() > 1 && distance(points.front(), points.back()) <= samePoint) points.pop_back();
    bool dropped = true;
    // Removing a corner gives its neighbours a new line to be measured against, so passes repeat
    // until one removes nothing. Fewer than three corners may be left; convexParts checks for
    // that.
    while (dropped && points.size() >= 3) {
        dropped = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vector2 prev = points[(i + points.size() - 1) % points.size()];
            const Vector2 next = points[(i + 1) % points.size()];
            const Vector2 along = next - prev;
            // The cross product is the length of along times the corner's distance from the line,
            // so the limit below scales with that length. A spike that returns to its own start
            // has zero length and is dropped too.
            const float offLine = std::fabs(cross(along, points[i] - prev));
            if (offLine <= samePoint * std::max(1.0f, along.length())) {
                // The next corner slides into slot i and is passed over in this pass; setting
                // dropped ensures another pass looks at it.
                points.erase(points.begin() + static_cast<long>(i));
                dropped = true;
            }
        }
    }
    return points;
}

bool isConvex(const std::vector<Vector2>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 c = points[(i + 2) % points.size()];
        // Every turn must be a strict left turn, so the ring has to be counter-clockwise already.
        if (cross(b - a, c - b) <= 0) return false;
    }
    return true;
}

// p inside or on the counter-clockwise triangle abc.
bool inTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

bool isEar(const std::vector<Vector2>& ring, size_t i) {
    const size_t n = ring.size();
    const Vector2 a = ring[(i + n - 1) % n];
    const Vector2 b = ring[i];
    const Vector2 c = ring[(i + 1) % n];
    // A straight or inward corner cannot be cut off as a triangle.
    if (cross(b - a, c - b) <= 0) return false;
    for (size_t j = 0; j < n; ++j) {
        const Vector2 p = ring[j];
        // Corners are compared by position, so another corner at the same place as a, b or c does
        // not block the ear.
        if (p == a || p == b || p == c) continue;
        if (inTriangle(p, a, b, c)) return false;
    }
    return true;
}

// Segments ab and cd cross at a point inside both.
bool properlyCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // Each segment must have the other's ends strictly on opposite sides. A shared end or a mere
    // touch gives a zero and does not count as a crossing.
    const float abC = cross(b - a, c - a);
    const float abD = cross(b - a, d - a);
    const float cdA = cross(d - c, a - c);
    const float cdB = cross(d - c, b - c);
    return ((abC > 0 && abD < 0) || (abC < 0 && abD > 0)) && ((cdA > 0 && cdB < 0) || (cdA < 0 && cdB > 0));
}

bool crossesItself(const std::vector<Vector2>& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        // Starting at i + 2 leaves out the next edge, which shares a corner with edge i.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (properlyCross(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return true;
        }
    }
    return false;
}

std::optional<SweepHit> nearer(std::optional<SweepHit> best, std::optional<SweepHit> candidate) {
    if (!candidate) return best;
    if (!best || candidate->distance < best->distance) return candidate;
    return best;
}

}  // namespace

Affine2 Affine2::of(const Transform& transform) {
    const Matrix4x4 m = transform.localToWorldMatrix();
    return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[0][3], m.m[1][3]};
}

Affine2 Affine2::intoFrame(Vector2 position, float angle) {
    // With position (1, 0) and a quarter turn, (1, 0) maps to (0, 0) and (1, 1) maps to (1, 0).
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Rotation by -angle after moving position to the origin.
    return {cosine, sine, -sine, cosine, -(cosine * position.x + sine * position.y),
            sine * position.x - cosine * position.y};
}

float Affine2::radiusScale() const {
    // These are the lengths of the mapped x and y unit vectors, so rotation has no effect: scale
    // (2, 3) gives 3 at any angle.
    return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d));
}

Affine2 Affine2::after(const Affine2& o) const {
    // The result applies o first and this map second.
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

bool Affine2::near(const Affine2& o) const {
    return nearValue(a, o.a) && nearValue(b, o.b) && nearValue(c, o.c) && nearValue(d, o.d) &&
           nearValue(tx, o.tx) && nearValue(ty, o.ty);
}

Pose2 Pose2::of(const Transform& transform) {
    return {transform.position().xy(), transform.eulerAngles().z * mathf::deg2Rad};
}

bool Pose2::near(const Pose2& o) const {
    // Angles compare modulo a full turn: bodies count past 2 pi, transforms read in [0, 360).
    const float turn = std::remainder(angle - o.angle, 2 * mathf::pi);
    return !moved(position, o.position) && std::fabs(turn) <= 1e-5f;
}

std::vector<std::vector<Vector2>> convexParts(std::span<const Vector2> path, int maxPoints, bool& simple) {
    simple = true;
    std::vector<Vector2> ring = cleaned(path);
    if (ring.size() < 3) return {};
    simple = !crossesItself(ring);
    // Reversed after the crossing test, which does not depend on winding, and before isConvex and
    // isEar, which do.
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    // A convex ring with too many corners is clipped as well: nine corners with a limit of eight
    // become seven triangles.
    if (isConvex(ring) && static_cast<int>(ring.size()) <= maxPoints) return {ring};

    std::vector<std::vector<Vector2>> parts;
    while (ring.size() > 3) {
        size_t ear = 0;
        while (ear < ring.size() && !isEar(ring, ear)) ++ear;
        // No corner can be cut, so clipping stops rather than looping forever. The triangles found
        // so far are still returned.
        if (ear == ring.size()) {
            simple = false;
            return parts;
        }
        const size_t n = ring.size();
        parts.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        // Only the ear's tip leaves the ring. An L shape of six corners loses three this way, and
        // the triangle left over makes four parts.
        ring.erase(ring.begin() + static_cast<long>(ear));
    }
    // A remainder that is flat or wound the other way is left out.
    if (signedArea(ring) > 0) parts.push_back(ring);
    return parts;
}

bool representablePolygon(std::span<const Vector2> corners) {
    if (corners.size() < 3 || corners.size() > 8) return false;
    for (size_t i = 0; i < corners.size(); ++i) {
        for (size_t j = i + 1; j < corners.size(); ++j) {
            // All pairs are compared, not just neighbours, so corners that meet across the polygon
            // are caught too.
            if (distance(corners[i], corners[j]) <= weldDistance) return false;
        }
    }
    return std::fabs(signedArea(corners)) > weldDistance * weldDistance;
}

std::optional<SweepHit> sweepDisc(Vector2 origin, Vector2 direction, float r, Vector2 centre, float discRadius) {
    // Sweeping a circle against a disc equals casting a ray at a disc of the summed radius. From
    // (-5, 0) along (1, 0) with r 0.5 and a disc of radius 1 at the origin, reach is 1.5, b is -5,
    // c is 22.75 and t is 3.5, with normal (-1, 0).
    const float reach = r + discRadius;
    // A ray cannot hit a bare point, and this also keeps the division by reach below valid.
    if (reach <= 0) return std::nullopt;
    const Vector2 m = origin - centre;
    const float b = dot(m, direction);
    const float c = dot(m, m) - reach * reach;
    if (c > 0 && b > 0) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    // A start inside the grown disc puts the nearer root behind the origin, so it is no hit.
    if (t < 0) return std::nullopt;
    return SweepHit{t, ((origin + direction * t) - centre) / reach};
}

std::optional<SweepHit> sweepSegment(Vector2 origin, Vector2 direction, float r, Vector2 a, Vector2 b) {
    const Vector2 along = b - a;
    const float lengthSquared = along.sqrMagnitude();
    std::optional<SweepHit> best = sweepDisc(origin, direction, r, a, 0);
    best = nearer(best, sweepDisc(origin, direction, r, b, 0));
    // Both ends coincide, so there is no side to test, and the division by lengthSquared must not
    // be reached.
    if (lengthSquared <= 0) return best;
    const Vector2 normal = Vector2{along.y, -along.x}.normalized();
    for (const Vector2 side : {normal, -normal}) {
        const float approach = dot(direction, side);
        if (approach >= 0) continue;  // moving away from this side or along it
        // Distance until the circle's centre reaches the edge's line moved out by r. For an edge
        // from (0, 0) to (2, 0), origin (1, 3), direction (0, -1) and r 0.5, t is 2.5 and u below
        // is 0.5.
        const float t = dot(a + side * r - origin, side) / approach;
        if (t < 0) continue;
        const Vector2 centre = origin + direction * t;
        const float u = dot(centre - a, along) / lengthSquared;
        // Past either end the end discs answer instead. The limits 0 and 1 count as hits, which
        // matters when r is 0, because the discs then report nothing.
        if (u < 0 || u > 1) continue;
        best = nearer(best, SweepHit{t, side});
    }
    return best;
}

std::optional<SweepHit> sweepPolygon(Vector2 origin, Vector2 direction, float r, std::span<const Vector2> corners) {
    // From outside, the grown polygon is first reached on the sausage of one of its edges.
    std::optional<SweepHit> best;
    for (size_t i = 0; i < corners.size(); ++i) {
        best = nearer(best, sweepSegment(origin, direction, r, corners[i], corners[(i + 1) % corners.size()]));
    }
    return best;
}

}  // namespace engine::detail
