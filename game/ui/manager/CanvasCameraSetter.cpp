/*
 * Assigns the gameplay camera to the canvas once at start; a missing canvas or camera manager
 * leaves everything unchanged, and a later camera change is not followed.
 */
#include "game/ui/manager/CanvasCameraSetter.h"

#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, CanvasCameraSetter, engine::Component)

void CanvasCameraSetter::start() {
    engine::Canvas* canvas = getComponent<engine::Canvas>();
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    if (canvas && cameras) canvas->worldCamera = cameras->GameplayCamera();
}

}  // namespace Root
