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
    if (!own || !isActiveAndEnabled()) return;
    Camera* camera = eventCamera();
    const Vector3 viewDirection = camera ? forwardOf(camera->transform()) : Vector3::forward();

    // Depth is the drawing order among this canvas's graphics: parents before children, later siblings on top.
    int depth = 0;
    gameObject().visit(false, [&](GameObject& object) {
        for (Graphic* graphic : object.getComponents<Graphic>()) {
            const int drawnAt = depth++;
            // A nested canvas with a raycaster of its own answers for its graphics.
            if (object.getComponentInParent<GraphicRaycaster>(true) != this) continue;
            if (detail::hiddenByCanvas(object)) continue;
            if (!graphic->raycast(data.position, camera)) continue;
            if (ignoreReversedGraphics && dot(viewDirection, forwardOf(graphic->transform())) <= 0) continue;

            RaycastResult hit;
            RectTransformUtility::screenPointToWorldPointInRectangle(graphic->rectTransform(), data.position,
                                                                     camera, hit.worldPosition);
            hit.gameObject = &object;
            hit.module = this;
            hit.distance = camera ? dot(hit.worldPosition - camera->transform().position(), viewDirection) : 0;
            hit.screenPosition = data.position;
            const Canvas* drawnBy = graphic->canvas();
            hit.sortingOrder = drawnBy ? drawnBy->effectiveSortingOrder() : own->effectiveSortingOrder();
            hit.depth = drawnAt;
            results.push_back(hit);
        }
        return false;
    });
}

void GraphicRaycaster::fields(Fields& f) { f("ignoreReversedGraphics", ignoreReversedGraphics); }

}  // namespace engine
