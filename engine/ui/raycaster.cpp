/*
 * Answers which UI graphics lie under a screen point and remembers enough of the last answer to
 * repeat it without a new search. A raycast notes the values it depends on, walks its object's
 * subtree in drawing order, and stores the hits along with the graphics it had to question. A
 * later request for kept hits takes the same readings again, questions those graphics again and
 * returns the stored hits only if nothing differs. Both sides share m_last, so a new input to the
 * search must also enter its readings or its watched graphics, or stale hits would be returned.
 */
#include "engine/ui/raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instances.h"
#include "engine/core/revision.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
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

// The priority is the canvas's index in the list of all canvases, so with three canvases the last
// one gets 2 and beats the others.
int GraphicRaycaster::renderOrderPriority() const {
    Canvas* own = canvas();
    if (!own || !isOverlay()) return BaseRaycaster::renderOrderPriority();
    // Among overlay canvases of equal order, the later one in the scenes draws on top.
    const std::vector<Canvas*> canvases = Canvas::allCanvases();
    return static_cast<int>(std::find(canvases.begin(), canvases.end(), own) - canvases.begin());
}

// results may already hold other raycasters' hits, so only the tail added here is kept: with 3
// entries on entry and 2 new hits, entries 3 and 4 are copied.
void GraphicRaycaster::raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    // Replacing the whole record empties the watched graphics and hits of the previous raycast,
    // which collect then fills again.
    m_last = LastRaycast{true, readingsAt(data.position, camera), {}, {}};
    const size_t first = results.size();
    if (m_last.readings.searched) {
        const Vector3 viewDirection = camera ? forwardOf(camera->transform()) : Vector3::forward();
        // The canvas can be dereferenced because searched is true only when there is one.
        const Hits hits{data, results, *canvas(), camera, viewDirection, ScreenRay::through(data.position, camera)};
        int depth = 0;
        collect(gameObject(), hits, depth);
    }
    m_last.hits.assign(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

// Used both to record a raycast and to check it later, so the two sets of readings are comparable
// field by field. Without a camera the camera fields keep their defaults, which match between two
// overlay readings.
GraphicRaycaster::Readings GraphicRaycaster::readingsAt(Vector2 position, Camera* camera) const {
    Readings now;
    now.position = position;
    now.subtree = detail::subtreeRevision(gameObject());
    now.placedAt = transform().worldStamp();
    now.screenWidth = Screen::width();
    now.screenHeight = Screen::height();
    // A disabled canvas on the own object or above hides everything.
    now.searched = canvas() && isActiveAndEnabled() && !detail::hiddenByCanvas(gameObject());
    now.sortOrderPriority = sortOrderPriority();
    now.ignoreReversedGraphics = ignoreReversedGraphics;
    if (!camera) return now;
    now.camera = camera;
    now.cameraDepth = camera->depth;
    // Two points at depths 0 and 1 pin down the ray, so a moved, turned or zoomed camera shows up
    // here without comparing its settings one by one.
    now.rayStart = camera->screenToWorldPoint(position.toVector3(0));
    now.rayEnd = camera->screenToWorldPoint(position.toVector3(1));
    return now;
}

bool GraphicRaycaster::Readings::same(const Readings& other) const {
    return detail::sameBits(position, other.position) && subtree == other.subtree && placedAt == other.placedAt &&
           screenWidth == other.screenWidth && screenHeight == other.screenHeight && searched == other.searched &&
           camera.get() == other.camera.get() && detail::sameBits(cameraDepth, other.cameraDepth) &&
           detail::sameBits(rayStart, other.rayStart) && detail::sameBits(rayEnd, other.rayEnd) &&
           sortOrderPriority == other.sortOrderPriority && ignoreReversedGraphics == other.ignoreReversedGraphics;
}

bool GraphicRaycaster::appendKeptHits(Vector2 position, std::vector<RaycastResult>& results) const {
    if (!lastRaycastHolds(position)) return false;
    results.insert(results.end(), m_last.hits.begin(), m_last.hits.end());
    return true;
}

// The checks run from cheap to costly: the point, then the readings, then the watched graphics. A
// failure at any stage means a full raycast is needed.
bool GraphicRaycaster::lastRaycastHolds(Vector2 position) const {
    if (!m_last.taken || !detail::sameBits(m_last.readings.position, position)) return false;
    Camera* camera = eventCamera();
    if (!readingsAt(position, camera).same(m_last.readings)) return false;
    // What no revision counts: the answers of the graphics under the point and the sorting of their hits.
    const Canvas* own = canvas();
    return std::all_of(m_last.watched.begin(), m_last.watched.end(), [&](const Watched& watched) {
        const Graphic* graphic = watched.graphic.get();
        // A changed answer counts in both directions: a graphic that refused the point before and
        // accepts it now would add a hit.
        if (!graphic || hitsGraphic(*graphic, position, camera) != watched.hit) return false;
        // The sorting order matters only for hits, since a miss stored none.
        return !watched.hit || (own && sortingOrderOf(*graphic, *own) == watched.sortingOrder);
    });
}

bool GraphicRaycaster::hitsGraphic(const Graphic& graphic, Vector2 position, const Camera* camera) const {
    if (!graphic.raycast(position, camera)) return false;
    if (!ignoreReversedGraphics) return true;
    const Vector3 viewDirection = camera ? forwardOf(camera->transform()) : Vector3::forward();
    // Both vectors point the same way for a graphic that faces the camera, giving a positive
    // product. One seen exactly edge-on gives 0 and is skipped like a reversed one.
    return dot(viewDirection, forwardOf(graphic.transform())) > 0;
}

int GraphicRaycaster::sortingOrderOf(const Graphic& graphic, const Canvas& fallback) {
    const Canvas* drawnBy = graphic.canvas();
    return drawnBy ? drawnBy->effectiveSortingOrder() : fallback.effectiveSortingOrder();
}

// A component is tested as a graphic first, then as a canvas, then as a raycaster; later canvases
// and raycasters on the same object are ignored.
GraphicRaycaster::Holdings GraphicRaycaster::holdingsOf(const GameObject& object) {
    Holdings held;
    // The transform, always first, is none of them.
    for (int i = 1; i < object.componentCount(); ++i) {
        Component* component = object.componentAt(i);
        if (auto* graphic = detail::matchAs<Graphic, Match::Derived>(component)) {
            held.graphics.push_back(graphic);
        } else if (const auto* canvas = detail::matchAs<Canvas, Match::Derived>(component)) {
            if (!held.canvas) held.canvas = canvas;
        } else if (!held.raycaster) {
            held.raycaster = detail::matchAs<GraphicRaycaster, Match::Derived>(component);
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
        // Counted before any test, so a graphic's depth doesn't depend on where the pointer is.
        const int drawnAt = depth++;
        // The rectangle before anything else the graphic needs: few graphics lie under the pointer, and
        // only those are watched for changes that no revision counts.
        if (!graphic->mayHit(hits.ray)) continue;
        // The entry starts as a miss and is completed below if the graphic accepts the point. The
        // reference must not be used after the next emplace_back, which may move the elements.
        Watched& watched = m_last.watched.emplace_back(Watched{graphic, false, 0});
        if (!hitsGraphic(*graphic, hits.data.position, hits.camera)) continue;
        const RaycastResult hit = hitOf(*graphic, hits, drawnAt);
        watched.hit = true;
        watched.sortingOrder = hit.sortingOrder;
        hits.results.push_back(hit);
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const GameObject& child = *object.child(i);
        // Only the child's own active flag is needed: the walk starts from an active object and
        // never enters an inactive one.
        if (child.activeSelf()) collect(child, hits, depth);
    }
}

RaycastResult GraphicRaycaster::hitOf(const Graphic& graphic, const Hits& hits, int depth) {
    const Camera* camera = hits.camera;
    RaycastResult hit;
    if (const auto met = graphic.rectTransform().meetRay(hits.ray)) hit.worldPosition = met->world;
    hit.gameObject = &graphic.gameObject();
    hit.module = this;
    // The distance is measured along the view direction, not straight to the hit: a camera at the
    // origin looking along +z gives 10 for a hit at (3, 4, 10). Overlay hits have no camera to
    // measure from and get 0.
    hit.distance = camera ? dot(hit.worldPosition - camera->transform().position(), hits.viewDirection) : 0;
    hit.screenPosition = hits.data.position;
    hit.sortingOrder = sortingOrderOf(graphic, hits.canvas);
    hit.depth = depth;
    return hit;
}

void GraphicRaycaster::fields(Fields& f) { f("ignoreReversedGraphics", ignoreReversedGraphics); }

}  // namespace engine
