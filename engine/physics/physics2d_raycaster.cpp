/*
 * Turns a pointer position into a 3D ray between the camera's near and far planes and appends one
 * result per 2D collider that Physics2D reports on it.
 */
#include "engine/physics/physics2d_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace engine {

ENGINE_REGISTER(engine, Physics2DRaycaster, BaseRaycaster)

Camera* Physics2DRaycaster::eventCamera() const { return getComponent<Camera>(); }

void Physics2DRaycaster::raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    // Without a camera, or while inactive, it adds nothing and leaves results from elsewhere in
    // place.
    if (!camera || !isActiveAndEnabled()) return;
    const Vector3 nearPoint = camera->screenToWorldPoint({data.position.x, data.position.y, camera->nearClipPlane});
    const Vector3 farPoint = camera->screenToWorldPoint({data.position.x, data.position.y, camera->farClipPlane});
    const Vector3 along = farPoint - nearPoint;
    // A layer must be in both masks to be hit.
    const int mask = camera->cullingMask & eventMask;
    // The ray's length is the limit, so colliders beyond the far plane are left out, and starting
    // at the near plane leaves out those before it.
    for (const RaycastHit2D& hit : Physics2D::getRayIntersectionAll(nearPoint, along, along.length(), mask)) {
        RaycastResult result;
        result.gameObject = &hit.collider->gameObject();
        result.module = this;
        // From the camera, so that the event system puts the nearest first.
        result.distance = camera->nearClipPlane + hit.distance;
        result.worldPosition = nearPoint + along.normalized() * hit.distance;
        result.screenPosition = data.position;
        results.push_back(result);
    }
}

void Physics2DRaycaster::fields(Fields& f) { f("eventMask", eventMask); }

}  // namespace engine
