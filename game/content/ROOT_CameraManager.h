#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class ROOT_CameraConfig;

// Frames the cameras for the screen's aspect. So far the camera configurations it frames with: the
// game-wide one and those of the locations.
class ROOT_CameraManager : public engine::Component {
public:
    engine::Ptr<ROOT_CameraConfig> globalCameraConfig;  // the "config" scene's

    // Adds a location's configuration unless it is already listed.
    void AddLocationCameraConfig(ROOT_CameraConfig* cameraConfig);
    // The listed location configurations still alive, first added first.
    std::vector<ROOT_CameraConfig*> LocationCameraConfigs() const;

private:
    std::vector<engine::Ptr<ROOT_CameraConfig>> _locationCameraConfigs;
};

}  // namespace Root
