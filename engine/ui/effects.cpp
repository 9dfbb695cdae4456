#include "engine/ui/effects.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/graphic.h"

namespace engine {

ENGINE_REGISTER(engine, BaseMeshEffect, Component)
ENGINE_REGISTER(engine, Shadow, BaseMeshEffect)
ENGINE_REGISTER(engine, Outline, Shadow)

namespace {

// Replaces mesh with the copies that appendCopies writes, then the original on top.
template <class AppendCopies>
void underlay(VertexHelper& mesh, AppendCopies appendCopies) {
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
        for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
            appendShadow(out, source, offset);
        }
    });
}

}  // namespace engine
