#include "engine/media/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/instances.h"
#include "engine/core/layers.h"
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

bool Camera::sees(const Bounds& world) const {
    const Vector3 min = world.min();
    const Vector3 max = world.max();
    Bounds view{worldToViewportPoint(min), {}};
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        view.encapsulate(worldToViewportPoint(point));
    }
    // Touching an edge is not enough to be seen.
    const Vector3 low = view.min();
    const Vector3 high = view.max();
    return low.x < 1 && high.x > 0 && low.y < 1 && high.y > 0 && high.z >= nearClipPlane && low.z <= farClipPlane;
}

Camera* Camera::main() {
    for (Camera* camera : findObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().compareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = findObjectsOfType<Camera>();
    std::erase_if(cameras, [](Camera* camera) { return !camera->enabled(); });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

int Camera::targetPixelWidth() const { return rendersToTarget() ? targetWidth : Screen::width(); }
int Camera::targetPixelHeight() const { return rendersToTarget() ? targetHeight : Screen::height(); }

Rect Camera::pixelRect() const {
    const Vector2 size{static_cast<float>(targetPixelWidth()), static_cast<float>(targetPixelHeight())};
    const Vector2 min{mathf::clamp01(rect.x), mathf::clamp01(rect.y)};
    const Vector2 max{mathf::clamp01(rect.x + rect.width), mathf::clamp01(rect.y + rect.height)};
    return Rect::fromMinMax(scale(min, size), scale(max, size));
}

int Camera::pixelWidth() const { return mathf::roundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return mathf::roundToInt(pixelRect().height); }

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

float Camera::halfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    return distance * std::tan(fieldOfView * 0.5f * mathf::deg2Rad);
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Transform& view = transform();
    const Vector3 local = view.rotation().inverse() * (world - view.position());
    const float halfHeight = halfHeightAt(local.z);
    return {0.5f + ratio(local.x, 2 * halfHeight * aspect()), 0.5f + ratio(local.y, 2 * halfHeight), local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = halfHeightAt(viewport.z);
    const Vector3 local{(viewport.x - 0.5f) * 2 * halfHeight * aspect(), (viewport.y - 0.5f) * 2 * halfHeight,
                        viewport.z};
    const Transform& view = transform();
    return view.position() + view.rotation() * local;
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    return {ratio(screen.x - pixels.x, pixels.width), ratio(screen.y - pixels.y, pixels.height), screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
Vector3 Camera::screenToWorldPoint(Vector3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

void Camera::fields(Fields& f) {
    f("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView)("depth", depth);
    f("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)("cullingMask", cullingMask);
    f("clearFlags", clearFlags)("backgroundColor", backgroundColor)("rect", rect)("targetWidth", targetWidth)("targetHeight", targetHeight);
    f("targetDisplay", targetDisplay);
}

}  // namespace engine
