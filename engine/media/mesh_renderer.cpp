/*
 * Finds the mesh to draw through the MeshFilter on the same object and turns its local box into a
 * world one. The filter is looked up at each call, so a swapped mesh counts at once.
 */
#include "engine/media/mesh_renderer.h"

#include "engine/core/transform.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, MeshRenderer, Renderer)

const Mesh* MeshRenderer::mesh() const {
    const auto* filter = getComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Transform& placed = transform();
    const Mesh* shown = mesh();
    if (!shown || shown->vertexCount() == 0) return {placed.position(), {}};
    const Vector3 min = shown->bounds().min();
    const Vector3 max = shown->bounds().max();
    std::vector<Vector3> corners;
    // All eight corners are needed because a rotation can make any of them the outermost. A 2 by 2
    // square turned 45 degrees about z gets a box about 2.83 wide.
    for (const float x : {min.x, max.x}) {
        for (const float y : {min.y, max.y}) {
            for (const float z : {min.z, max.z}) corners.push_back(placed.transformPoint({x, y, z}));
        }
    }
    return detail::boundsAround(corners);
}

}  // namespace engine
