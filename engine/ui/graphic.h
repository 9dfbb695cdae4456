#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/media/material.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
struct ScreenRay;

// Anything drawn on a canvas: a coloured rectangle at least. Hit tests use its rectangle.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Off: hit tests pass through.
    bool raycastTarget = true;
    // None draws with the canvas default; scene data names it (see Materials).
    std::shared_ptr<Material> material;

    RectTransform& rectTransform() const;
    // The nearest canvas up the hierarchy; nullptr when there is none.
    Canvas* canvas() const;

    // The colour a transition fades to; multiplies color. Applied at once: nothing draws the colours between.
    Color tintColor() const { return m_tint; }
    void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    // color x tint x the canvas groups' alpha: what is drawn.
    Color drawnColor() const;

    // Whether a screen point hits this graphic: active, enabled, a raycast target, inside its rectangle,
    // allowed by the canvas groups above it. Subclasses may refine (a filled image's shape).
    virtual bool raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    // Whether raycast could pass for a screen point's ray whatever the flags, fill and groups say: only a
    // move changes the answer.
    bool mayHit(const ScreenRay& ray) const;

    // Layout or content changed: the next canvas update redoes it.
    void setDirty();

    void fields(Fields& fields) override;

protected:
    // Whether a point in the rect transform's local space is on what is drawn; the whole rect by default.
    virtual bool hitsLocalPoint(Vector2 local) const;

private:
    Color m_tint{1, 1, 1, 1};
};

}  // namespace engine
