#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER(engine, Graphic, Component)
// Animator clips fade a graphic by its colour's alpha.
ENGINE_METHOD_AS(Graphic, "SetAlpha", [](Graphic& graphic, float alpha) { graphic.color.a = alpha; })

RectTransform& Graphic::rectTransform() const { return detail::rectOf(*this); }

Canvas* Graphic::canvas() const { return detail::nearestCanvas(gameObject()); }

void Graphic::crossFadeColor(Color target, float /*duration*/, bool /*ignoreTimeScale*/, bool useAlpha) {
    if (!useAlpha) target.a = m_tint.a;
    m_tint = target;
}

Color Graphic::drawnColor() const {
    Color drawn = color * m_tint;
    drawn.a *= CanvasGroup::alphaFor(gameObject());
    return drawn;
}

bool Graphic::raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    // The groups last: walking up the hierarchy costs more than the rectangle test, which most graphics fail.
    Vector2 local;
    const RectTransform& rect = rectTransform();
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local)) return false;
    return hitsLocalPoint(local) && CanvasGroup::allowsRaycasts(gameObject());
}

bool Graphic::mayHit(const ScreenRay& ray) const {
    const RectTransform& rect = rectTransform();
    const auto met = rect.meetRay(ray);
    if (!met) return false;
    // A pivot outside 0..1 can move a preserved-aspect image's drawn area past its rectangle.
    const Vector2 pivot = rect.pivot();
    const bool pivotInside = pivot.x >= 0 && pivot.x <= 1 && pivot.y >= 0 && pivot.y <= 1;
    return !pivotInside || detail::containsWithEdges(met->rect, met->local);
}

bool Graphic::hitsLocalPoint(Vector2 local) const { return detail::containsWithEdges(rectTransform().rect(), local); }

void Graphic::setDirty() { LayoutRebuilder::markLayoutForRebuild(rectTransform()); }

void Graphic::fields(Fields& f) { f("color", color)("raycastTarget", raycastTarget)("material", material); }

}  // namespace engine
