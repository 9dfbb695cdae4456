#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/data/enums.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class GameObject;
class Graphic;

// A component that edits the triangles of the graphic on its object (a gradient, an outline). Enabled
// effects run in component order each time the graphic's mesh is built.
class BaseMeshEffect : public Component {
public:
    virtual void modifyMesh(VertexHelper& mesh) = 0;
    // The graphic on the same object; nullptr without one.
    Graphic* graphic() const;

    // Every active, enabled effect on the object, in component order.
    static void applyAll(const GameObject& object, VertexHelper& mesh);
};

// A copy of the graphic drawn behind it, offset and in another colour.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    // Canvas units; y up.
    Vector2 effectDistance{1, -1};
    // The copy's alpha is effectColor's times the graphic's own.
    bool useGraphicAlpha = true;

    void modifyMesh(VertexHelper& mesh) override;
    void fields(Fields& fields) override;

protected:
    // Appends a copy of source moved by offset, in the effect colour.
    void appendShadow(VertexHelper& out, const VertexHelper& source, Vector2 offset) const;
};

// Four shadows, one towards each diagonal, so the graphic gets an outline.
class Outline : public Shadow {
public:
    void modifyMesh(VertexHelper& mesh) override;
};

// Tints the graphic from startColor to endColor across its mesh: left to right, or top to bottom.
class Gradient : public BaseMeshEffect {
public:
    enum class Type { Horizontal, Vertical };
    ENGINE_ENUM_MEMBER(Type, {"Horizontal", Type::Horizontal}, {"Vertical", Type::Vertical})

    Type gradientType = Type::Vertical;
    // Added to each point's share of the way from start to end (clamped): positive leans to endColor.
    float offset = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{0, 0, 0, 1};

    void modifyMesh(VertexHelper& mesh) override;
    void fields(Fields& fields) override;
};

}  // namespace engine
