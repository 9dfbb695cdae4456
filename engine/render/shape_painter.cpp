/*
 * Turns mesh, line and particle renderers into coloured triangles on the screen and draws them
 * with SDL. Each kind has a builder that appends points, colours and indices to a shared
 * ShapeTriangles, placing points through the caller's toScreen and multiplying colours by the
 * material's. paintShape() then flips y for SDL and sends the whole list in one call.
 */
#include "engine/render/shape_painter.h"

#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/media/line_renderer.h"
#include "engine/media/mesh_renderer.h"
#include "engine/media/particle_system.h"

namespace engine {

namespace {

using ToScreen = std::function<Vector2(Vector3)>;

// Keeps points and colours the same length, which paintShape() relies on, and returns the new
// point's index for building triangles.
int addPoint(ShapeTriangles& out, Vector2 point, Color color) {
    out.points.push_back(point);
    out.colors.push_back(color);
    return static_cast<int>(out.points.size()) - 1;
}

// The corners must go around the quad in order, as the two triangles share the diagonal from a to
// c: 0, 1, 2, 3 gives 0 1 2 and 0 2 3.
void addQuad(ShapeTriangles& out, int a, int b, int c, int d) { out.indices.insert(out.indices.end(), {a, b, c, a, c, d}); }

void meshTriangles(const MeshRenderer& renderer, const ToScreen& toScreen, Color tint, ShapeTriangles& out) {
    const Mesh* mesh = renderer.mesh();
    if (!mesh) return;
    const Transform& placed = renderer.transform();
    const std::vector<Color>& colors = mesh->colors();
    // The mesh counts its vertices from 0, so its indices are shifted past the points already in
    // the list: with 4 there, index 2 becomes 6.
    const int first = static_cast<int>(out.points.size());
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        // A mesh without colours is white, which leaves the tint unchanged. Otherwise there must
        // be a colour for each vertex.
        const Color color = colors.empty() ? Color::white() : colors[static_cast<size_t>(i)];
        addPoint(out, toScreen(placed.transformPoint(mesh->vertices()[static_cast<size_t>(i)])), color * tint);
    }
    for (const int index : mesh->triangles()) out.indices.push_back(first + index);
}

// Where each point lies along the line, as a fraction of its length (by index when it has none).
std::vector<float> fractionsAlong(const std::vector<Vector3>& points) {
    std::vector<float> at(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i) at[i] = at[i - 1] + distance(points[i - 1], points[i]);
    const float length = at.empty() ? 0 : at.back();
    for (size_t i = 0; i < at.size(); ++i) {
        // Running lengths 0, 1, 4 become 0, 0.25, 1. Three points in one place give 0, 0.5, 1 by
        // index, and the max keeps a single point from dividing by zero.
        at[i] = length > 0 ? at[i] / length : static_cast<float>(i) / static_cast<float>(std::max<size_t>(at.size() - 1, 1));
    }
    return at;
}

// Draws each segment as a flat band, with width and colour taken at both of its ends.
void lineTriangles(const LineRenderer& line, const ToScreen& toScreen, Color tint, ShapeTriangles& out) {
    const std::vector<Vector3> points = line.worldPoints();
    const std::vector<float> fractions = fractionsAlong(points);
    // The previous band's end corners (left, right), for the bevel that closes the join.
    int previousLeft = -1;
    int previousRight = -1;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 from = points[i];
        const Vector3 to = points[i + 1];
        const Vector2 along = (to - from).xy();
        // A segment with no extent in x and y has no sideways direction. The previous corners are
        // kept, so the next band still joins the last one drawn.
        if (along.length() <= 0) continue;
        // The unit vector to the left of the direction: (3, 4) has length 5 and gives (-0.8, 0.6).
        const Vector2 side = Vector2{-along.y, along.x} * (1 / along.length());
        const auto corners = [&](Vector3 centre, float fraction) {
            const Vector3 half = (side * (line.widthAt(fraction) / 2)).toVector3();
            const Color color = line.colorAt(fraction) * tint;
            return std::pair{addPoint(out, toScreen(centre + half), color), addPoint(out, toScreen(centre - half), color)};
        };
        const auto [startLeft, startRight] = corners(from, fractions[i]);
        const auto [endLeft, endRight] = corners(to, fractions[i + 1]);
        addQuad(out, startLeft, endLeft, endRight, startRight);
        // Where the line bends, the bands leave a wedge open on the outer side. Both sides get a
        // triangle, so the direction of the turn need not be worked out.
        if (previousLeft >= 0) {
            const int joint = addPoint(out, toScreen(from), line.colorAt(fractions[i]) * tint);
            out.indices.insert(out.indices.end(), {joint, previousLeft, startLeft, joint, previousRight, startRight});
        }
        previousLeft = endLeft;
        previousRight = endRight;
    }
}

void particleTriangles(const ParticleSystem& effect, const ToScreen& toScreen, Color tint, ShapeTriangles& out) {
    for (const ParticleSystem::Particle& particle : effect.particles()) {
        const float half = particle.size / 2;
        const Color color = effect.colorOf(particle) * tint;
        // The offset is added before toScreen, so a particle's size is in world units and its
        // square follows the view.
        const auto corner = [&](float x, float y) {
            return addPoint(out, toScreen(particle.position + Vector3{x, y, 0}), color);
        };
        addQuad(out, corner(-half, -half), corner(-half, half), corner(half, half), corner(half, -half));
    }
}

}  // namespace

bool isShapeRenderer(const Renderer& renderer) {
    return dynamic_cast<const MeshRenderer*>(&renderer) || dynamic_cast<const LineRenderer*>(&renderer) ||
           dynamic_cast<const ParticleSystem*>(&renderer);
}

ShapeTriangles shapeTriangles(const Renderer& renderer, const ToScreen& toScreen) {
    // Stays empty for a renderer of another kind.
    ShapeTriangles out;
    const Color tint = renderer.materialColor();
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) meshTriangles(*mesh, toScreen, tint, out);
    if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) lineTriangles(*line, toScreen, tint, out);
    if (const auto* effect = dynamic_cast<const ParticleSystem*>(&renderer)) particleTriangles(*effect, toScreen, tint, out);
    return out;
}

void paintShape(SDL_Renderer* target, float screenHeight, const Renderer& renderer, const ToScreen& toScreen) {
    const ShapeTriangles shape = shapeTriangles(renderer, toScreen);
    // Nothing to draw, for instance a renderer without a mesh, a line of fewer than two points or
    // an effect with no particles.
    if (shape.indices.empty()) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(shape.points.size());
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const Color32 c = Color32::from(shape.colors[i]);
        // Shape points grow upwards and SDL's downwards: at height 720, y 700 becomes 20. The
        // texture coordinates are unused, as no texture is passed below.
        vertices.push_back({{shape.points[i].x, screenHeight - shape.points[i].y}, {c.r, c.g, c.b, c.a}, {0, 0}});
    }
    SDL_RenderGeometry(target, nullptr, vertices.data(), static_cast<int>(vertices.size()), shape.indices.data(),
                       static_cast<int>(shape.indices.size()));
}

}  // namespace engine
