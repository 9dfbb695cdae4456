/*
 * Turns the parameters of box, circle, polygon and edge colliders into simple pieces: convex
 * polygons, circles and segments in local space with the offset added. Setters store the new
 * values and then call shapeChanged; buildPieces later reads whatever is stored. Polygon paths are
 * cut by convexParts twice, once when set, to warn about bad input, and again in buildPieces for
 * the pieces themselves. The field setters run the same checks as the code-facing ones.
 */
#include "engine/physics/colliders2d.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/geometry2d.h"

namespace engine {

ENGINE_REGISTER(engine, BoxCollider2D, Collider2D)
ENGINE_REGISTER(engine, CircleCollider2D, Collider2D)
ENGINE_REGISTER(engine, PolygonCollider2D, Collider2D)
ENGINE_REGISTER(engine, EdgeCollider2D, Collider2D)

namespace {

// Box2D holds at most eight corners per polygon.
constexpr int maxCorners = 8;

using Piece = detail::ShapePiece;

// Warns about a path that cannot be used whole; the usable parts still count.
void checkPath(const PolygonCollider2D& collider, int index, std::span<const Vector2> points) {
    bool simple = true;
    const auto parts = detail::convexParts(points, maxCorners, simple);
    const std::string where = "PolygonCollider2D on " + collider.toString() + ", path " + std::to_string(index);
    // An empty path gives no warning, because setPathCount creates empty paths that are meant to
    // be filled later.
    if (!points.empty() && parts.empty()) {
        log::warning(where + ": fewer than three distinct corners; the path adds no shape.");
    } else if (!simple) {
        log::warning(where + ": the path crosses itself; only some of its area may be solid. "
                             "Split it into separate paths.");
    }
}

}  // namespace

void BoxCollider2D::setSize(Vector2 size) {
    m_size = size;
    shapeChanged();
}

void BoxCollider2D::fitTo(const Bounds& localBounds) {
    // Only x and y are used. A box centred on (1, 2) with size (4, 2) ends up covering x from -1
    // to 3 and y from 1 to 3.
    setSize(localBounds.size().xy());
    setOffset(localBounds.center.xy());
}

void BoxCollider2D::buildPieces(std::vector<Piece>& pieces) const {
    // A negative size gives the same box as a positive one, and taking the absolute value keeps
    // the corners below in counter-clockwise order.
    const Vector2 half{std::fabs(m_size.x) / 2, std::fabs(m_size.y) / 2};
    const Vector2 c = offset();
    pieces.push_back({Piece::Kind::Polygon,
                      {{c.x - half.x, c.y - half.y}, {c.x + half.x, c.y - half.y}, {c.x + half.x, c.y + half.y},
                       {c.x - half.x, c.y + half.y}}});
}

void BoxCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f.property("size", [this] { return m_size; }, [this](Vector2 size) { setSize(size); });
}

void CircleCollider2D::setRadius(float radius) {
    m_radius = radius;
    shapeChanged();
}

void CircleCollider2D::buildPieces(std::vector<Piece>& pieces) const {
    // The radius is left in local units here; whoever reads the piece applies the transform's
    // scale, as bounds does with radiusScale.
    pieces.push_back({Piece::Kind::Circle, {offset()}, std::fabs(m_radius)});
}

void CircleCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f.property("radius", [this] { return m_radius; }, [this](float radius) { setRadius(radius); });
}

void PolygonCollider2D::setPathCount(int count) {
    if (count < 0) {
        log::error("PolygonCollider2D::setPathCount: " + std::to_string(count) + " paths; ignored. Pass 0 or more.");
        return;
    }
    // Paths that remain keep their points. New ones are empty and add no pieces until setPath
    // fills them.
    m_paths.resize(static_cast<size_t>(count));
    shapeChanged();
}

std::vector<Vector2> PolygonCollider2D::path(int index) const {
    if (index < 0 || index >= pathCount()) {
        log::error("PolygonCollider2D::path: no path " + std::to_string(index) + " of " + std::to_string(pathCount()) +
                   "; empty result.");
        return {};
    }
    return m_paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::setPath(int index, std::span<const Vector2> points) {
    if (index < 0 || index >= pathCount()) {
        log::error("PolygonCollider2D::setPath: no path " + std::to_string(index) + " of " +
                   std::to_string(pathCount()) + "; ignored. Call setPathCount first.");
        return;
    }
    // The check only warns: the path is stored whatever it finds, and buildPieces uses the parts
    // that can be cut from it.
    checkPath(*this, index, points);
    m_paths[static_cast<size_t>(index)].assign(points.begin(), points.end());
    shapeChanged();
}

void PolygonCollider2D::setPoints(std::span<const Vector2> points) {
    // Leaves exactly one path, so index 0 passes the range check in setPath even if the count was
    // 0 before.
    m_paths.assign(1, {});
    setPath(0, points);
}

void PolygonCollider2D::buildPieces(std::vector<Piece>& pieces) const {
    for (const std::vector<Vector2>& path : m_paths) {
        std::vector<Vector2> shifted;
        for (Vector2 p : path) shifted.push_back(p + offset());
        // The flag is not read here, since checkPath has already warned when the path was set; a
        // rebuild does not repeat the warning.
        bool simple = true;
        for (std::vector<Vector2>& part : detail::convexParts(shifted, maxCorners, simple)) {
            pieces.push_back({Piece::Kind::Polygon, std::move(part)});
        }
    }
}

void PolygonCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f.property("paths", [this] { return m_paths; },
               [this](std::vector<std::vector<Vector2>> paths) {
                   // All paths are replaced together and then checked one by one, with a single
                   // version bump at the end.
                   m_paths = std::move(paths);
                   for (int i = 0; i < pathCount(); ++i) checkPath(*this, i, m_paths[static_cast<size_t>(i)]);
                   shapeChanged();
               });
}

void EdgeCollider2D::setPoints(std::span<const Vector2> points) {
    // This check keeps m_points at two or more, so edgeCount never falls below 1.
    if (points.size() < 2) {
        log::error("EdgeCollider2D::setPoints on " + toString() + ": " + std::to_string(points.size()) +
                   " points; ignored. An edge needs two points or more.");
        return;
    }
    m_points.assign(points.begin(), points.end());
    shapeChanged();
}

void EdgeCollider2D::buildPieces(std::vector<Piece>& pieces) const {
    // Each point is joined to the one before it and the last is not joined to the first: three
    // points give two segments.
    for (size_t i = 1; i < m_points.size(); ++i) {
        pieces.push_back({Piece::Kind::Segment, {m_points[i - 1] + offset(), m_points[i] + offset()}});
    }
}

void EdgeCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    // A list that is too short is refused in setPoints, and the old points stay.
    f.property("points", [this] { return m_points; },
               [this](std::vector<Vector2> points) { setPoints(points); });
}

}  // namespace engine
