#include "game/content/ROOT_CameraManager.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraConfig.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CameraManager, engine::Component)

void ROOT_CameraManager::AddLocationCameraConfig(ROOT_CameraConfig* cameraConfig) {
    if (!cameraConfig) return;
    const bool listed = std::any_of(_locationCameraConfigs.begin(), _locationCameraConfigs.end(),
                                    [cameraConfig](const auto& known) { return known.get() == cameraConfig; });
    if (!listed) _locationCameraConfigs.emplace_back(cameraConfig);
}

std::vector<ROOT_CameraConfig*> ROOT_CameraManager::LocationCameraConfigs() const {
    std::vector<ROOT_CameraConfig*> alive;
    for (const auto& config : _locationCameraConfigs) {
        if (ROOT_CameraConfig* live = config.get()) alive.push_back(live);
    }
    return alive;
}

engine::Camera* ROOT_CameraManager::UICamera() const { return uiCamera.get(); }

ROOT_CameraManager* Managers::CameraManager() {
    return Managers::Lookup<ROOT_CameraManager>();
}

}  // namespace Root
