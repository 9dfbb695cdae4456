/*
 * Derives a rectangle and its local position from anchors, pivot, anchored position and size
 * delta, and intersects screen rays with the rectangle's plane. Setters change the stored values
 * and mark the placement as changed; nothing is recomputed until a getter asks. Getters call
 * refreshed() first and then compare stamps, so the rectangle, the world corners and the plane are
 * each rebuilt only when first needed after a change. Point conversions and containment tests all
 * go through ScreenRay::through and meetRay.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <set>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER(engine, RectTransform, Transform)

namespace {

float& along(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }

// The parent's rectangle in its local space; a zero rectangle at the origin without a rect parent.
Rect parentRectOf(const RectTransform& rect) {
    const RectTransform* parent = rect.parentRect();
    return parent ? parent->rect() : Rect{};
}

// A ray (or, with a line, both directions) meeting the plane through point with that normal.
bool hitPlane(Vector3 origin, Vector3 direction, bool line, Vector3 point, Vector3 normal, Vector3& hit) {
    const float facing = dot(direction, normal);
    // A ray almost parallel to the plane has no usable meeting point, and dividing by so small a
    // value would throw the hit far away.
    if (std::fabs(facing) < 1e-6f) return false;
    // t counts in lengths of direction, which need not be 1: from z = -10 with a direction of 2
    // along z, the plane z = 0 is met at t = 5.
    const float t = dot(point - origin, normal) / facing;
    // A negative t lies behind the origin. Overlay lines accept it, so a rectangle at z = -5 is
    // still hit by a line starting at z = 0.
    if (!line && t < 0) return false;
    hit = origin + direction * t;
    return true;
}

}  // namespace

ScreenRay ScreenRay::through(Vector2 screenPoint, const Camera* camera) {
    if (!camera) return {screenPoint.toVector3(), Vector3::forward(), true};
    // Two depths give the ray for orthographic and perspective cameras alike.
    const Vector3 origin = camera->screenToWorldPoint(screenPoint.toVector3(0));
    return {origin, camera->screenToWorldPoint(screenPoint.toVector3(1)) - origin, false};
}

namespace detail {

RectTransform& fallbackRect(const Component& asker) {
    // One detached object is created on first use and shared by all askers, so a value one of them
    // writes to it is seen by the others.
    static const std::unique_ptr<GameObject> fallback =
        GameObject::createDetached("Fallback rect", std::make_unique<RectTransform>());
    static std::set<int> told;
    // insert reports whether the id is new, which limits the error to one per component instance
    // rather than one per call.
    if (told.insert(asker.instanceId()).second) {
        log::error(asker.typeName() + " on \"" + asker.gameObject().path() +
                   "\" needs a RectTransform; give the object one (a detached stand-in is used)");
    }
    return static_cast<RectTransform&>(fallback->transform());
}

RectTransform& rectOf(const Component& component) {
    if (RectTransform* rect = rectTransformOf(component)) return *rect;
    return fallbackRect(component);
}

}  // namespace detail

RectTransform* rectTransformOf(const GameObject& object) {
    return detail::matchAs<RectTransform, Match::Derived>(&object.transform());
}

RectTransform* rectTransformOf(const Component& component) { return rectTransformOf(component.gameObject()); }

RectTransform* RectTransform::parentRect() const { return detail::matchAs<RectTransform, Match::Derived>(parent()); }

// Finds the two anchor points inside the parent and picks the point between them at the pivot's
// fraction. For a parent spanning -50 to 50, anchors 0 and 1 and a pivot of 0.25, that is -50 +
// 100 * 0.25 = -25.
Vector2 RectTransform::anchorReference(const Rect& parent) const {
    const Vector2 low = parent.min() + scale(m_anchorMin, parent.size());
    const Vector2 high = parent.min() + scale(m_anchorMax, parent.size());
    return low + scale(high - low, m_pivot);
}

// The origin of the result is the pivot. With a parent 200 wide, anchors 0 and 1, a size delta of
// -20 and a pivot of 0.5, the width is 180 and x runs from -90 to 90.
Rect RectTransform::rectIn(const Rect& parent) const {
    const Vector2 size = scale(parent.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// Works up the chain of rect parents, reusing each one whose stamp is current. The caller must
// have run refreshed(), because the stamp compared here is only read, not brought up to date.
const RectTransform::RectCache& RectTransform::freshRect() const {
    if (m_rectCache.stamp == currentStamp()) return m_rectCache;
    // Right after refreshed(), the parent is the one the cache was checked against.
    const RectTransform* up = parentRect();
    const Rect parent = up ? up->freshRect().rect : Rect{};
    m_rectCache.rect = rectIn(parent);
    const Vector2 at = anchorReference(parent) + m_anchoredPosition;
    // Only z comes from the base transform; x and y are derived, so whatever the base stores for
    // them has no effect here.
    m_rectCache.localPosition = {at.x, at.y, Transform::localPosition().z};
    m_rectCache.stamp = currentStamp();
    return m_rectCache;
}

Vector3 RectTransform::localPosition() const {
    refreshed();
    return freshLocalPosition();
}

// Turns the wanted x and y into an anchored position: with the anchor reference at (10, 0), a
// position of (30, 5) stores (20, 5). The base call is what keeps z.
void RectTransform::setLocalPosition(Vector3 position) {
    setAnchoredPosition(position.xy() - anchorReference(parentRectOf(*this)));
    Transform::setLocalPosition(position);
}

void RectTransform::setAnchorMin(Vector2 value) { resize(m_anchorMin, value); }
void RectTransform::setAnchorMax(Vector2 value) { resize(m_anchorMax, value); }

// The anchored position stays as it is, so the rectangle moves around the pivot: at a width of 100
// and with both anchors together, going from pivot 0.5 to 0 shifts it right by 50.
void RectTransform::setPivot(Vector2 value) {
    setPlacement(m_pivot, value);
}

void RectTransform::setAnchoredPosition(Vector2 value) {
    setPlacement(m_anchoredPosition, value);
}

void RectTransform::setSizeDelta(Vector2 value) { resize(m_sizeDelta, value); }

// A size set from code lays out the group around it again; setting the same value marks nothing, so the
// canvases' per-frame placement costs no layout.
void RectTransform::resize(Vector2& member, Vector2 value) {
    if (member == value) return;
    member = value;
    placementChanged();
    LayoutRebuilder::markLayoutForRebuild(*this);
}

Vector2 RectTransform::offsetMin() const { return m_anchoredPosition - scale(m_sizeDelta, m_pivot); }

Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + scale(m_sizeDelta, Vector2::one() - m_pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, anchored
// position 0 and size delta 100, setting -30 gives a shift of 20, a size delta of 80 and an
// anchored position of 10, so the offsets become -30 and 50. The shift must be taken before either
// value is written.
void RectTransform::setOffsetMin(Vector2 value) {
    const Vector2 shift = value - offsetMin();
    resize(m_sizeDelta, m_sizeDelta - shift);
    setAnchoredPosition(m_anchoredPosition + scale(shift, Vector2::one() - m_pivot));
}

// The mirror case: the lower-left corner stays, so the size grows by the shift and the pivot moves
// by its own fraction of it.
void RectTransform::setOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    resize(m_sizeDelta, m_sizeDelta + shift);
    setAnchoredPosition(m_anchoredPosition + scale(shift, m_pivot));
}

Rect RectTransform::rect() const {
    refreshed();
    return freshRect().rect;
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = parentRectOf(*this).size();
    Vector2 spread = m_anchorMax - m_anchorMin;
    Vector2 sizeDelta = m_sizeDelta;
    // Solves the size formula of rectIn for the size delta: a size of 150 in a parent 200 wide
    // with anchors 0.5 apart needs 150 - 100 = 50.
    along(sizeDelta, axis) = size - along(parentSize, axis) * along(spread, axis);
    resize(m_sizeDelta, sizeDelta);
}

// Writes the members directly and reports the change once at the end, instead of once per value.
// Unlike resize, it marks a layout rebuild even when the values stay the same.
void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Axis axis = edge == Edge::Left || edge == Edge::Right ? Axis::Horizontal : Axis::Vertical;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    along(m_anchorMin, axis) = anchor;
    along(m_anchorMax, axis) = anchor;
    // Both anchors now coincide on this axis, so the size delta is the size itself.
    along(m_sizeDelta, axis) = size;
    const float pivot = along(m_pivot, axis);
    // The pivot is placed relative to the edge: inset 10, size 40 and pivot 0.5 give 30 from the
    // left edge and -30 from the right edge.
    along(m_anchoredPosition, axis) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    placementChanged();
    LayoutRebuilder::markLayoutForRebuild(*this);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    const Vector2 low = r.min();
    const Vector2 high = r.max();
    return {Vector3{low.x, low.y, 0}, Vector3{low.x, high.y, 0}, Vector3{high.x, high.y, 0}, Vector3{high.x, low.y, 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const std::uint64_t stamp = refreshed();
    if (m_rectCache.cornersStamp == stamp) return m_rectCache.worldCorners;
    std::array<Vector3, 4> corners = localCorners();
    const Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.multiplyPoint(corner);
    m_rectCache.worldCorners = corners;
    m_rectCache.cornersStamp = stamp;
    return corners;
}

// Reports where the plane is met, even outside the rectangle; the rectangle is returned too, so a
// caller can test containment without another refresh.
std::optional<RectTransform::RayMeeting> RectTransform::meetRay(const ScreenRay& ray) const {
    const std::uint64_t stamp = refreshed();
    const Rect own = freshRect().rect;
    // The plane and the inverse matrix don't depend on the ray, so testing many points against an
    // unmoved rectangle computes them once.
    if (m_rectCache.planeStamp != stamp) {
        m_rectCache.planePoint = position();
        m_rectCache.planeNormal = rotation() * Vector3::forward();
        m_rectCache.toLocal = worldToLocalMatrix();
        m_rectCache.planeStamp = stamp;
    }
    Vector3 world;
    if (!hitPlane(ray.origin, ray.direction, ray.line, m_rectCache.planePoint, m_rectCache.planeNormal, world)) {
        return std::nullopt;
    }
    return RayMeeting{world, m_rectCache.toLocal.multiplyPoint(world).xy(), own};
}

void RectTransform::fields(Fields& f) {
    // Anchors before the anchored position: reading a copy ends with the stored truth.
    f.property("position", [this] { return localPosition(); }, [this](Vector3 v) { setLocalPosition(v); });
    f.property("rotation", [this] { return localRotation(); }, [this](Quaternion q) { setLocalRotation(q); });
    f.property("scale", [this] { return localScale(); }, [this](Vector3 v) { setLocalScale(v); });
    f("anchorMin", m_anchorMin)("anchorMax", m_anchorMax)("pivot", m_pivot)("sizeDelta", m_sizeDelta);
    // Setting the position above has already derived an anchored position from the anchors held at
    // that moment, so this value has to be read after it.
    f("anchoredPosition", m_anchoredPosition);
    // Reading scene data or a copy writes the members directly.
    placementChanged();
}

Vector2 RectTransformUtility::worldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->worldToScreenPoint(world).xy() : world.xy();
}

// worldPoint is written only on success; on false the caller's value is left untouched.
bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const auto met = rect.meetRay(ScreenRay::through(screenPoint, camera));
    if (!met) return false;
    worldPoint = met->world;
    return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    const auto met = rect.meetRay(ScreenRay::through(screenPoint, camera));
    if (!met) return false;
    localPoint = met->local;
    return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const auto met = rect.meetRay(ScreenRay::through(screenPoint, camera));
    return met && detail::containsWithEdges(met->rect, met->local);
}

}  // namespace engine
