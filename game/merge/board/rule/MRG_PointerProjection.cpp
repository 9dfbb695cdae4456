/*
 * Turns the current mouse position into a world point through the gameplay camera, which is looked
 * up on every call, so that no camera pointer is kept from one frame to the next.
 */
#include "game/merge/board/rule/MRG_PointerProjection.h"

#include "engine/input/input.h"
#include "engine/media/camera.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"

namespace Merge {

std::optional<engine::Vector3> PointerInGameplayWorld(float z) {
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->GameplayCamera() : nullptr;
    if (!camera) return std::nullopt;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return camera->screenToWorldPoint({mouse.x, mouse.y, z});
}

}  // namespace Merge
