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

bool GraphicRaycaster::leavesSubtree(const GameObject& object) const {
    const Canvas* canvas = object.getComponent<Canvas>();
    if (canvas && !canvas->enabled()) return true;
    const GraphicRaycaster* raycaster = object.getComponent<GraphicRaycaster>();
    return raycaster && raycaster != this;
}

void GraphicRaycaster::raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !isActiveAndEnabled()) return;
    // The own object answers to its first raycaster only; a disabled canvas on it or above hides everything.
    if (gameObject().getComponent<GraphicRaycaster>() != this || detail::hiddenByCanvas(gameObject())) return;
    Camera* camera = eventCamera();
    const Hits hits{data, results, *own, camera, camera ? forwardOf(camera->transform()) : Vector3::forward()};
    int depth = 0;
    collect(gameObject(), hits, depth);
}

// Depth is the drawing order among this canvas's graphics: parents before children, later siblings on top.
void GraphicRaycaster::collect(const GameObject& object, const Hits& hits, int& depth) {
    for (Graphic* graphic : object.getComponents<Graphic>()) {
        const int drawnAt = depth++;
        if (!graphic->raycast(hits.data.position, hits.camera)) continue;
        if (ignoreReversedGraphics && dot(hits.viewDirection, forwardOf(graphic->transform())) <= 0) continue;
        hits.results.push_back(hitOf(*graphic, hits, drawnAt));
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject& child = *object.child(i);
        if (child.activeSelf() && !leavesSubtree(child)) collect(child, hits, depth);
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
