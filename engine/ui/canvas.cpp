/*
 * Places root canvases on the screen or in front of a camera, finds the canvas that governs an
 * object, and derives a scale factor from a reference resolution. Root status, sorting order and
 * event camera are not cached but found by walking up the parents on each call. A scaler stores
 * its factor in the canvas on its own object, and placeRoot turns that factor into size and scale.
 * Pending layout is rebuilt after placing, so it works from the new root size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/screen.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER(engine, Canvas, Component)
ENGINE_REGISTER(engine, CanvasScaler, Component)

namespace detail {

// The object itself counts. Disabled canvases are stepped over, so a canvas below a disabled one
// can become a root.
Canvas* nearestCanvas(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (Canvas* canvas = at->getEnabledComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

// Looks for a disabled canvas all the way up, so one hides the subtree even when an enabled canvas
// lies in between.
bool hiddenByCanvas(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        const Canvas* canvas = at->getComponent<Canvas>();
        if (canvas && !canvas->enabled()) return true;
    }
    return false;
}

}  // namespace detail

namespace {

// Starts at the parent object, since a search from the canvas's own object would find the canvas
// itself while it is enabled.
Canvas* parentCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return parent ? detail::nearestCanvas(*parent) : nullptr;
}

Vector2 screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

void Canvas::setScaleFactor(float factor) {
    // Negating the comparison also catches NaN, for which factor > 0 is false. The factor must not
    // be zero because placeRoot divides by it.
    if (!(factor > 0) || !std::isfinite(factor)) {
        log::error("Canvas::setScaleFactor on \"" + gameObject().path() + "\": " + std::to_string(factor) +
                   " is no positive factor; kept " + std::to_string(m_scaleFactor));
        return;
    }
    m_scaleFactor = factor;
    if (isActiveAndEnabled() && isRootCanvas()) placeRoot();
}

bool Canvas::isRootCanvas() const { return parentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* up = parentCanvas(*root)) root = up;
    return root;
}

// Climbs to the first canvas with overrideSorting, or else to the root, whose order counts without
// the flag. With a root at 5 and a nested canvas at 9, the nested one sorts at 5 until its flag is
// set, then at 9.
int Canvas::effectiveSortingOrder() const {
    const Canvas* at = this;
    while (!at->overrideSorting) {
        const Canvas* up = parentCanvas(*at);
        if (!up) break;
        at = up;
    }
    return at->sortingOrder;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    while (const Canvas* up = parentCanvas(*root)) root = up;
    // The root's mode decides; the renderMode of a nested canvas plays no part.
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera.get();
    case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

RectTransform& Canvas::rectTransform() const { return detail::rectOf(*this); }

Camera* Canvas::placingCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

Vector2 Canvas::pixelSize() const {
    const Camera* camera = placingCamera();
    // A camera-space canvas with no camera takes the screen size, and placeRoot then places it
    // like an overlay.
    if (!camera) return screenSize();
    return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
}

void Canvas::placeRoot() {
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform& rect = rectTransform();
    const Vector2 pixels = pixelSize();
    // With both anchors on one point, the size delta is the size itself, whatever the parent
    // measures.
    rect.setAnchorMin({0.5f, 0.5f});
    rect.setAnchorMax({0.5f, 0.5f});
    rect.setPivot({0.5f, 0.5f});
    // The size is divided by the factor and the scale multiplied by it, so the covered area stays
    // the same. At 1920x1080 and factor 2 the rect is 960x540 units at scale 2, centred on (960,
    // 540).
    rect.setSizeDelta(pixels / m_scaleFactor);
    const Camera* camera = placingCamera();
    if (!camera) {
        rect.setRotation(Quaternion::identity());
        rect.setLocalScale(Vector3::one() * m_scaleFactor);
        rect.setPosition((pixels * 0.5f).toVector3());
        return;
    }
    // One canvas unit spans scaleFactor pixels; the rect fills the view's height at the plane.
    const float viewHeight = camera->orthographic
                                 ? 2 * camera->orthographicSize
                                 : 2 * planeDistance * std::tan(camera->fieldOfView * 0.5f * mathf::deg2Rad);
    // World units per pixel; zero height gives 0 instead of a division by zero. An
    // orthographicSize of 5 over 1000 pixels gives 10 / 1000 = 0.01; at factor 2 the rect is 500
    // units high at scale 0.02, again 10 world units.
    const float perPixel = pixels.y > 0 ? viewHeight / pixels.y : 0;
    const Transform& eye = camera->transform();
    rect.setRotation(eye.rotation());
    rect.setLocalScale(Vector3::one() * (perPixel * m_scaleFactor));
    rect.setPosition(eye.position() + eye.rotation() * Vector3::forward() * planeDistance);
}

void Canvas::forceUpdateCanvases() {
    for (Canvas* canvas : allCanvases()) {
        if (canvas->isRootCanvas()) canvas->placeRoot();
    }
    LayoutRebuilder::rebuildPending();
}

std::vector<Canvas*> Canvas::allCanvases() {
    std::vector<Canvas*> canvases = findObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->enabled(); });
    return canvases;
}

void Canvas::onEnable() {
    if (isRootCanvas()) placeRoot();
}

void Canvas::lateUpdate() {
    // Cheap and idempotent: a changed screen, camera or factor is picked up the same frame.
    if (isRootCanvas()) placeRoot();
    LayoutRebuilder::rebuildPending();
}

void Canvas::fields(Fields& f) {
    f("renderMode", renderMode)("worldCamera", worldCamera)("planeDistance", planeDistance);
    f("sortingOrder", sortingOrder)("overrideSorting", overrideSorting);
}

float CanvasScaler::factorFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Returning 1 keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blended in log space so that halving and doubling weigh the same.
    const float blend = mathf::lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight);
    // Ratios 0.5 and 2 at an even match have logs -1 and 1, which blend to 0 and give factor 1; a
    // plain average would give 1.25.
    return std::exp2(blend);
}

void CanvasScaler::apply() {
    Canvas* canvas = getComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == Canvas::RenderMode::WorldSpace) return;
    const float factor = factorFor(canvas->pixelSize());
    // Setting the factor places the canvas again, so an unchanged one is skipped; apply runs on
    // each update.
    if (factor != canvas->scaleFactor()) canvas->setScaleFactor(factor);
}

void CanvasScaler::onEnable() { apply(); }

void CanvasScaler::update() { apply(); }

void CanvasScaler::onDisable() {
    if (Canvas* canvas = getComponent<Canvas>()) canvas->setScaleFactor(1);
}

void CanvasScaler::fields(Fields& f) {
    f("uiScaleMode", uiScaleMode)("referenceResolution", referenceResolution)("screenMatchMode", screenMatchMode);
    f("matchWidthOrHeight", matchWidthOrHeight)("scaleFactor", scaleFactor);
}

}  // namespace engine
