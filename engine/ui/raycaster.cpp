#include "engine/ui/raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instances.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER_ABSTRACT(engine, BaseRaycaster, Component)
ENGINE_REGISTER(engine, GraphicRaycaster, BaseRaycaster)

namespace {

Vector3 forwardOf(const Transform& transform) { return transform.rotation() * Vector3::forward(); }

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::all() { return detail::instancesOf<BaseRaycaster>(); }

Canvas* GraphicRaycaster::canvas() const { return getComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* own = canvas();
    return own ? own->eventCamera() : nullptr;
}

// Without an event camera, screen points are world units: the canvas draws over everything.
bool GraphicRaycaster::isOverlay() const { return eventCamera() == nullptr; }

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* own = canvas();
    if (!own || !isOverlay()) return BaseRaycaster::sortOrderPriority();
    return own->effectiveSortingOrder();
}

int GraphicRaycaster::renderOrderPriority() const {
    Canvas* own = canvas();
    if (!own || !isOverlay()) return BaseRaycaster::renderOrderPriority();
    // Among overlay canvases of equal order, the later one in the scenes draws on top.
    const std::vector<Canvas*> canvases = Canvas::allCanvases();
    return static_cast<int>(std::find(canvases.begin(), canvases.end(), own) - canvases.begin());
}

void GraphicRaycaster::raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    // A disabled canvas on the own object or above hides everything.
    if (!own || !isActiveAndEnabled() || detail::hiddenByCanvas(gameObject())) return;
    Camera* camera = eventCamera();
    const Hits hits{data, results, *own, camera, camera ? forwardOf(camera->transform()) : Vector3::forward()};
    int depth = 0;
    collect(gameObject(), hits, depth);
}

GraphicRaycaster::Holdings GraphicRaycaster::holdingsOf(const GameObject& object) {
    Holdings held;
    // The transform, always first, is none of them.
    for (int i = 1; i < object.componentCount(); ++i) {
        Component* component = object.componentAt(i);
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            held.graphics.push_back(graphic);
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
            if (!held.canvas) held.canvas = canvas;
        } else if (!held.raycaster) {
            held.raycaster = dynamic_cast<const GraphicRaycaster*>(component);
        }
    }
    return held;
}

// Depth is the drawing order among this canvas's graphics: parents before children, later siblings on top.
void GraphicRaycaster::collect(const GameObject& object, const Hits& hits, int& depth) {
    const Holdings held = holdingsOf(object);
    // Nothing under a disabled canvas is hit; a nested raycaster answers for its own subtree (and an object
    // answers to its first raycaster only).
    if (held.canvas && !held.canvas->enabled()) return;
    if (held.raycaster && held.raycaster != this) return;
    for (Graphic* graphic : held.graphics) {
        const int drawnAt = depth++;
        // The hit test before anything else the graphic needs: few graphics lie under the pointer.
        if (!graphic->raycast(hits.data.position, hits.camera)) continue;
        if (ignoreReversedGraphics && dot(hits.viewDirection, forwardOf(graphic->transform())) <= 0) continue;
        hits.results.push_back(hitOf(*graphic, hits, drawnAt));
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject& child = *object.child(i);
        if (child.activeSelf()) collect(child, hits, depth);
    }
}

RaycastResult GraphicRaycaster::hitOf(const Graphic& graphic, const Hits& hits, int depth) {
    const Camera* camera = hits.camera;
    RaycastResult hit;
    RectTransformUtility::screenPointToWorldPointInRectangle(graphic.rectTransform(), hits.data.position, camera,
                                                             hit.worldPosition);
    hit.gameObject = &graphic.gameObject();
    hit.module = this;
    hit.distance = camera ? dot(hit.worldPosition - camera->transform().position(), hits.viewDirection) : 0;
    hit.screenPosition = hits.data.position;
    const Canvas* drawnBy = graphic.canvas();
    hit.sortingOrder = drawnBy ? drawnBy->effectiveSortingOrder() : hits.canvas.effectiveSortingOrder();
    hit.depth = depth;
    return hit;
}

void GraphicRaycaster::fields(Fields& f) { f("ignoreReversedGraphics", ignoreReversedGraphics); }

}  // namespace engine
