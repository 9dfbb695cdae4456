/*
 * Maps points between world, viewport and screen space, tests boxes against the view, and picks
 * cameras out of the enabled list. World points go through view(), a snapshot whose toViewport()
 * does the projection, and then through pixelRect() to reach pixels; the reverse calls undo these
 * steps in the opposite order. pixelRect() also determines the aspect that the projection uses.
 * main() and allCameras() filter the enabled list and work out hierarchy order only when several
 * cameras match. Results are computed anew on each call, so a changed field or transform counts
 * from the next call on.
 */
#include "engine/media/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/instances.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/screen.h"

namespace engine {

ENGINE_REGISTER(engine, Camera, Component)

namespace {

// A zero-sized viewport maps everything onto its corner instead of dividing by zero.
float ratio(float part, float whole) { return whole == 0 ? 0 : part / whole; }

}  // namespace

const std::vector<Camera*>& Camera::enabledCameras() { return detail::instancesOf<Camera>(); }

// Projects the box's eight corners, encloses them in an upright viewport box and compares that
// with the 0..1 square and the clip planes.
bool Camera::View::sees(const Bounds& world) const {
    const Vector3 min = world.min();
    const Vector3 max = world.max();
    // Starts as a box of no size at corner 0, so the viewport's origin is not drawn in by
    // accident; the loop adds the other seven.
    Bounds box{toViewport(min), {}};
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit of corner picks min or max on one axis: corner 5, binary 101, is max.x, min.y,
        // max.z.
        const Vector3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        box.encapsulate(toViewport(point));
    }
    // Touching an edge is not enough to be seen.
    const Vector3 low = box.min();
    const Vector3 high = box.max();
    // The sides are strict but the planes are not: a box whose left edge is at exactly 1 is
    // unseen, while one ending exactly on the near plane is seen.
    return low.x < 1 && high.x > 0 && low.y < 1 && high.y > 0 && high.z >= nearClipPlane && low.z <= farClipPlane;
}

Camera::View Camera::view() const {
    const Transform& placed = transform();
    // The values fill View by position, so their order must match the order of its members.
    return {placed.rotation().inverse(), placed.position(), aspect(), orthographicSize, fieldOfView,
            nearClipPlane, farClipPlane, cullingMask, orthographic ? 1 : 0};
}

namespace {

// Enabled, on an active object of a loaded scene: what a scene-wide search of enabled cameras finds. The
// list holds what the lifecycle enabled; this also drops one whose object is leaving mid-cascade.
bool searchable(const Camera& camera) {
    const GameObject& object = camera.gameObject();
    const Scene* scene = object.scene();
    return camera.enabled() && object.activeInHierarchy() && scene && scene->isLoaded();
}

// Where a scene-wide search meets the camera: its root's place among the searched roots, then the sibling
// places down to its object (a parent before its children, as a prefix sorts first), then its place there.
using SearchPlace = std::pair<std::vector<int>, int>;

SearchPlace searchPlace(const Camera& camera, const std::vector<GameObject*>& roots) {
    std::vector<int> path;
    const GameObject* object = &camera.gameObject();
    // Climbs from the object to its root, so the places are gathered deepest first and reversed
    // below. The third child of the first child of the second root gathers 2, 0, 1 and ends as 1,
    // 0, 2.
    for (; object->parent(); object = object->parent()) path.push_back(object->siblingIndex());
    // A root that is not in the list gets the list's size as its place and so sorts after all the
    // others.
    const auto root = std::find(roots.begin(), roots.end(), object);
    path.push_back(static_cast<int>(root - roots.begin()));
    std::reverse(path.begin(), path.end());
    // The component's place on its object separates two cameras that share one object.
    return {std::move(path), camera.gameObject().indexOf(camera)};
}

// The cameras in scene-search order.
void sortAsSearched(std::vector<Camera*>& cameras) {
    if (cameras.size() < 2) return;
    const std::vector<GameObject*> roots = detail::searchRoots();
    std::vector<std::pair<SearchPlace, Camera*>> placed;
    // Places are worked out once per camera here, because doing it in the comparison would climb
    // the hierarchy again and again during the sort.
    for (Camera* camera : cameras) placed.emplace_back(searchPlace(*camera, roots), camera);
    // Vectors compare element by element, so the path {0} comes before {0, 1}, and that before
    // {1}.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < placed.size(); ++i) cameras[i] = placed[i].second;
}

bool isMain(const Camera& camera) { return camera.gameObject().compareTag("MainCamera") && searchable(camera); }

std::vector<Camera*> searchableCameras(bool mainOnly) {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::enabledCameras()) {
        if (mainOnly ? isMain(*camera) : searchable(*camera)) cameras.push_back(camera);
    }
    sortAsSearched(cameras);
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    // Nearly always there is one: then no order is needed.
    Camera* only = nullptr;
    for (Camera* camera : enabledCameras()) {
        if (!isMain(*camera)) continue;
        // A second match means the order matters. Two cameras have passed the same test by now, so
        // the sorted list is not empty.
        if (only) return searchableCameras(true).front();
        only = camera;
    }
    return only;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = searchableCameras(false);
    // The sort must be stable to keep scene order among equals: depths 0, -1, 0 for A, B, C give
    // B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Width and height switch together: a target of 256 x 0 does not count, and both sizes then come
// from the screen.
int Camera::targetPixelWidth() const { return rendersToTarget() ? targetWidth : Screen::width(); }
int Camera::targetPixelHeight() const { return rendersToTarget() ? targetHeight : Screen::height(); }

Rect Camera::pixelRect() const {
    const Vector2 size{static_cast<float>(targetPixelWidth()), static_cast<float>(targetPixelHeight())};
    const Vector2 min{mathf::clamp01(rect.x), mathf::clamp01(rect.y)};
    // Clamps the far edges rather than the size, so a rect partly outside loses only that part. On
    // a target 800 wide, x 0.5 with width 1 covers pixels 400 to 800.
    const Vector2 max{mathf::clamp01(rect.x + rect.width), mathf::clamp01(rect.y + rect.height)};
    return Rect::fromMinMax(scale(min, size), scale(max, size));
}

int Camera::pixelWidth() const { return mathf::roundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return mathf::roundToInt(pixelRect().height); }

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // Uses the unrounded pixel sizes, so it can differ slightly from pixelWidth() over
    // pixelHeight().
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

namespace {

// Half the view's height in world units at a distance from the camera plane.
float halfHeightAt(bool orthographic, float orthographicSize, float fieldOfView, float distance) {
    if (orthographic) return orthographicSize;
    // With a 60 degree field of view, a point 10 units away gives 10 * tan(30°), about 5.77. A
    // distance of 0 gives 0, and one behind the camera a negative height.
    return distance * std::tan(fieldOfView * 0.5f * mathf::deg2Rad);
}

}  // namespace

Vector3 Camera::View::toViewport(Vector3 world) const {
    const Vector3 local = inverseRotation * (world - position);
    const float halfHeight = halfHeightAt(orthographic != 0, orthographicSize, fieldOfView, local.z);
    // For an orthographic size of 5 and an aspect of 2, local (5, 5) maps to x = 0.5 + 5 / 20 =
    // 0.75 and y = 0.5 + 5 / 10 = 1. Behind a perspective camera the negative height mirrors x and
    // y about the centre, so callers should look at z before using them.
    return {0.5f + ratio(local.x, 2 * halfHeight * aspect), 0.5f + ratio(local.y, 2 * halfHeight), local.z};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const { return view().toViewport(world); }

// The inverse of toViewport(): viewport.z must hold the wanted distance from the camera. With z at
// 0, a perspective camera returns its own position for any x and y.
Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = halfHeightAt(orthographic, orthographicSize, fieldOfView, viewport.z);
    const Vector3 local{(viewport.x - 0.5f) * 2 * halfHeight * aspect(), (viewport.y - 0.5f) * 2 * halfHeight,
                        viewport.z};
    const Transform& view = transform();
    // Rotates before moving, the reverse of the order in toViewport().
    return view.position() + view.rotation() * local;
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    // For a rect covering pixels 400 to 800, viewport x 0.5 lands on 600. Points outside 0..1 are
    // not clamped and fall outside the rect.
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    return {ratio(screen.x - pixels.x, pixels.width), ratio(screen.y - pixels.y, pixels.height), screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
// The z of the screen point passes through unchanged and serves as the distance, so a point with z
// left at 0 lies on the camera's plane.
Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

void Camera::fields(Fields& f) {
    // These bind the plain members with no setter between, so values are not clamped here; rect,
    // for one, is clipped only when pixelRect() reads it.
    f("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView)("depth", depth);
    f("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("cullingMask", cullingMask);
    f("clearFlags", clearFlags)("backgroundColor", backgroundColor)("rect", rect)("targetWidth", targetWidth)("targetHeight", targetHeight);
    f("targetDisplay", targetDisplay);
}

}  // namespace engine
