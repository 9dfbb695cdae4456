#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {
// The box around the points; a zero box at `empty` when there are none.
Bounds boundsAround(const std::vector<Vector3>& points, Vector3 empty = {});
}  // namespace detail

// Geometry built at run time: vertices, one list of triangles (three vertex indices each, clockwise as the
// camera sees a front face), and optional per-vertex colours and normals. Every setter keeps the parts
// consistent: what does not fit the vertices is refused with a log line and leaves the mesh as it was, so
// nothing ever indexes past the vertex list.
class Mesh : public Object {
public:
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    // Replaces the vertices and recomputes the bounds. With a new vertex count the colours and normals no
    // longer belong to them and are dropped; triangles that index past the new list are dropped, logged.
    void setVertices(std::vector<Vector3> vertices);

    const std::vector<int>& triangles() const { return m_triangles; }
    // Refused (logged) unless the count is a multiple of 3 and every index names a vertex.
    void setTriangles(std::vector<int> triangles);

    // Empty, or one colour per vertex: read whole, changed, written back whole.
    const std::vector<Color>& colors() const { return m_colors; }
    // Refused (logged) unless empty or one per vertex.
    void setColors(std::vector<Color> colors);

    // Empty, or one unit normal per vertex.
    const std::vector<Vector3>& normals() const { return m_normals; }
    // Refused (logged) unless empty or one per vertex.
    void setNormals(std::vector<Vector3> normals);
    // Each vertex gets the normalised sum of its triangles' area-weighted normals; a vertex in no triangle
    // gets zero.
    void recalculateNormals();

    // Local box around the vertices; a zero box at the origin without vertices.
    const Bounds& bounds() const { return m_bounds; }
    // Empties every part.
    void clear();

    void fields(Fields& fields) override;

private:
    // Refuses (logs) a per-vertex list of the wrong size.
    bool fitsVertices(size_t count, const char* what) const;

    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::vector<Color> m_colors;
    std::vector<Vector3> m_normals;
    Bounds m_bounds;
};

// Holds the mesh that a MeshRenderer on the same object draws. Copies of the object get their own copy
// of the mesh; scene data may write one inline ({"vertices": [...], "triangles": [...], "colors": [...]}).
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    void fields(Fields& fields) override;
};

}  // namespace engine
