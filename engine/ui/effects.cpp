/*
 * Edits a graphic's vertices by redrawing them: a shadow or outline empties the mesh, appends
 * shifted, recoloured copies and puts the original back last, while a gradient recolours vertices
 * in place. One VertexHelper passes through the effects in turn, so each works on what the earlier
 * ones left. A gradient that runs after a shadow therefore tints the shadow's copies too and
 * measures its span over both.
 */
#include "engine/ui/effects.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_REGISTER(engine, BaseMeshEffect, Component)
ENGINE_REGISTER(engine, Shadow, BaseMeshEffect)
ENGINE_REGISTER(engine, Outline, Shadow)
ENGINE_REGISTER(engine, Gradient, BaseMeshEffect)

namespace {

// Replaces mesh with the copies that appendCopies writes, then the original on top.
template <class AppendCopies>
void underlay(VertexHelper& mesh, AppendCopies appendCopies) {
    // Has to be a full copy: mesh is emptied and refilled while the callback still reads the old
    // vertices.
    const VertexHelper original = mesh;
    mesh.clear();
    appendCopies(mesh, original);
    mesh.appendCopy(original, [](UIVertex&) {});
}

}  // namespace

Graphic* BaseMeshEffect::graphic() const { return getComponent<Graphic>(); }

void BaseMeshEffect::applyAll(const GameObject& object, VertexHelper& mesh) {
    for (BaseMeshEffect* effect : object.getComponents<BaseMeshEffect>()) {
        if (effect->isActiveAndEnabled()) effect->modifyMesh(mesh);
    }
}

void Shadow::appendShadow(VertexHelper& out, const VertexHelper& source, Vector2 offset) const {
    out.appendCopy(source, [&](UIVertex& v) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        // With useGraphicAlpha, a vertex at alpha 0.4 under an effect alpha of 0.5 gives a copy at
        // 0.2, so the shadow fades with its graphic.
        const float alpha = useGraphicAlpha ? effectColor.a * v.color.a : effectColor.a;
        v.color = {effectColor.r, effectColor.g, effectColor.b, alpha};
    });
}

void Shadow::modifyMesh(VertexHelper& mesh) {
    underlay(mesh, [this](VertexHelper& out, const VertexHelper& source) {
        appendShadow(out, source, effectDistance);
    });
}

void Shadow::fields(Fields& f) {
    f("effectColor", effectColor)("effectDistance", effectDistance)("useGraphicAlpha", useGraphicAlpha);
}

void Outline::modifyMesh(VertexHelper& mesh) {
    underlay(mesh, [this](VertexHelper& out, const VertexHelper& source) {
        const Vector2 d = effectDistance;
        // Each pass leaves five times the vertices it got: four copies and the original.
        for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
            appendShadow(out, source, offset);
        }
    });
}

void Gradient::modifyMesh(VertexHelper& mesh) {
    // The span below starts from vertex 0, so an empty mesh has to leave here.
    if (mesh.vertexCount() == 0) return;
    const bool horizontal = gradientType == Type::Horizontal;
    // Distance from the start edge: the left one, or the top one.
    auto fromStart = [horizontal](const UIVertex& v) { return horizontal ? v.position.x : -v.position.y; };
    float first = fromStart(mesh.vertex(0));
    float last = first;
    for (const UIVertex& v : mesh.vertices()) {
        first = std::min(first, fromStart(v));
        last = std::max(last, fromStart(v));
    }
    const float length = last - first;
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        UIVertex v = mesh.vertex(i);
        // Vertical, with y from 0 to 50: fromStart runs from -50 to 0, so y 50 gets share 0 and y
        // 20 gets 0.6. A mesh with no extent on this axis takes share 0 instead of dividing by
        // zero.
        const float share = length > 0 ? (fromStart(v) - first) / length : 0;
        v.color = v.color * lerp(startColor, endColor, share + offset);
        mesh.setVertex(i, v);
    }
}

void Gradient::fields(Fields& f) {
    f("gradientType", gradientType)("offset", offset)("startColor", startColor)("endColor", endColor);
}

}  // namespace engine
