#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

// One corner of a drawn triangle, in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

// The triangles a graphic draws: vertices plus three indices per triangle. Mesh effects edit it.
class VertexHelper {
public:
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    int triangleCount() const { return static_cast<int>(m_indices.size() / 3); }
    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const UIVertex& vertex(int index) const { return m_vertices.at(index); }
    void setVertex(int index, const UIVertex& vertex) { m_vertices.at(index) = vertex; }

    void addVertex(const UIVertex& vertex) { m_vertices.push_back(vertex); }
    void addTriangle(int a, int b, int c) { m_indices.insert(m_indices.end(), {a, b, c}); }
    // Corners bottom-left, top-left, top-right, bottom-right; two triangles.
    void addQuad(const UIVertex& bottomLeft, const UIVertex& topLeft, const UIVertex& topRight,
                 const UIVertex& bottomRight) {
        const int first = vertexCount();
        for (const UIVertex* v : {&bottomLeft, &topLeft, &topRight, &bottomRight}) addVertex(*v);
        addTriangle(first, first + 1, first + 2);
        addTriangle(first + 2, first + 3, first);
    }
    // Appends every triangle of source, each vertex passed through edit(UIVertex&) first.
    template <class Edit>
    void appendCopy(const VertexHelper& source, Edit edit) {
        const int first = vertexCount();
        for (UIVertex v : source.m_vertices) {
            edit(v);
            addVertex(v);
        }
        for (int index : source.m_indices) m_indices.push_back(first + index);
    }
    void clear() {
        m_vertices.clear();
        m_indices.clear();
    }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace engine
