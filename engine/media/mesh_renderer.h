#pragma once

#include "engine/media/mesh.h"
#include "engine/media/renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object at its transform: each vertex in its colour (white when
// the mesh has no colours) times the material's colour.
class MeshRenderer : public Renderer {
public:
    // The filter's mesh, or nullptr without a filter or a mesh.
    const Mesh* mesh() const;
    // The mesh's box through the transform; a zero box at the object's position without a mesh.
    Bounds bounds() const override;
};

}  // namespace engine
