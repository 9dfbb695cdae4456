#pragma once

#include "engine/core/component.h"

namespace Root {

// Frames the cameras for the screen's aspect.
class ROOT_CameraManager : public engine::Component {};

}  // namespace Root
