/*
 * Keeps a mesh's lists consistent with its vertices and computes its box and normals. Triangles,
 * colours and normals are checked against the current vertices, so these have to be set first. The
 * box is recomputed whenever the vertices are set, while normals change only when set,
 * recalculated or dropped.
 */
#include "engine/media/mesh.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, Mesh, Object)
ENGINE_REGISTER(engine, MeshFilter, Component)

namespace {

// How log lines name a mesh: meshes made while playing often have no name.
std::string nameOf(const Mesh& mesh) {
    return mesh.name().empty() ? std::string("a mesh without a name") : "\"" + mesh.name() + "\"";
}

// An empty list fits any vertex count, even 0.
bool indicesFit(const std::vector<int>& triangles, int vertexCount) {
    return std::all_of(triangles.begin(), triangles.end(), [&](int index) { return index >= 0 && index < vertexCount; });
}

}  // namespace

Bounds detail::boundsAround(const std::vector<Vector3>& points, Vector3 empty) {
    if (points.empty()) return {empty, {}};
    // Starts at the first point rather than the default box, which would pull the origin into the
    // result.
    Bounds box{points.front(), {}};
    for (const Vector3& point : points) box.encapsulate(point);
    return box;
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    // Compared before the move below replaces the old list.
    const bool resized = vertices.size() != m_vertices.size();
    m_vertices = std::move(vertices);
    m_bounds = detail::boundsAround(m_vertices);
    // With the same count every index and per-vertex entry still has its vertex, so a mesh can be
    // animated by setting its vertices alone. The normals then stay as they were until
    // recalculateNormals is called.
    if (!resized) return;
    m_colors.clear();
    m_normals.clear();
    // Going from 4 vertices to 3 with triangles {0, 1, 2, 0, 2, 3}, index 3 no longer fits and
    // both triangles go, not just the second. Growing to 5 keeps them.
    if (!indicesFit(m_triangles, vertexCount())) {
        log::error("Mesh::setVertices on " + nameOf(*this) + ": the triangles index past the " +
                   std::to_string(vertexCount()) + " new vertices and were dropped; set the triangles after the vertices");
        m_triangles.clear();
    }
}

void Mesh::setTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        log::error("Mesh::setTriangles on " + nameOf(*this) + ": " + std::to_string(triangles.size()) +
                   " indices are no whole number of triangles; the triangles were kept as they were");
        return;
    }
    if (!indicesFit(triangles, vertexCount())) {
        log::error("Mesh::setTriangles on " + nameOf(*this) + ": an index lies outside the " +
                   std::to_string(vertexCount()) + " vertices; the triangles were kept as they were");
        return;
    }
    m_triangles = std::move(triangles);
}

bool Mesh::fitsVertices(size_t count, const char* what) const {
    // Zero entries are accepted at any vertex count: that is how colours or normals are removed.
    if (count == 0 || count == m_vertices.size()) return true;
    log::error(std::string("Mesh::") + what + " on " + nameOf(*this) + ": " + std::to_string(count) + " entries for " +
               std::to_string(m_vertices.size()) + " vertices; give one per vertex (or none). Nothing was changed");
    return false;
}

void Mesh::setColors(std::vector<Color> colors) {
    if (fitsVertices(colors.size(), "setColors")) m_colors = std::move(colors);
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    if (fitsVertices(normals.size(), "setNormals")) m_normals = std::move(normals);
}

// Adds each triangle's face normal to its three corners, then scales the sums to unit length, so
// vertices shared between triangles are shaded smoothly. The indices are used unchecked because
// the setters let none past the vertex list.
void Mesh::recalculateNormals() {
    std::vector<Vector3> sums(m_vertices.size());
    for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        // The corner order decides the side the normal points to: (0,0,0), (0,1,0), (1,0,0) gives
        // (0,0,-1), and swapping the last two gives (0,0,1).
        const int a = m_triangles[i];
        const int b = m_triangles[i + 1];
        const int c = m_triangles[i + 2];
        // The cross product's length is twice the area: larger triangles weigh more.
        const Vector3 face = cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        for (const int corner : {a, b, c}) sums[corner] += face;
    }
    for (Vector3& sum : sums) sum = sum.normalized();
    m_normals = std::move(sums);
}

void Mesh::clear() {
    m_vertices.clear();
    m_triangles.clear();
    m_colors.clear();
    m_normals.clear();
    m_bounds = {};
}

// Reading goes through the setters, so loaded data gets the same checks as data set by code and
// the box is computed rather than stored.
void Mesh::fields(Fields& f) {
    // Vertices first: the other parts are checked against them as they are read.
    f.property("vertices", [this] { return m_vertices; }, [this](std::vector<Vector3> v) { setVertices(std::move(v)); });
    f.property("triangles", [this] { return m_triangles; }, [this](std::vector<int> t) { setTriangles(std::move(t)); });
    f.property("normals", [this] { return m_normals; }, [this](std::vector<Vector3> n) { setNormals(std::move(n)); });
    f.property("colors", [this] { return m_colors; }, [this](std::vector<Color> c) { setColors(std::move(c)); });
}

void MeshFilter::fields(Fields& f) { f("mesh", mesh); }

}  // namespace engine
