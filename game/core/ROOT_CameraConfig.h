#pragma once

#include "engine/core/component.h"

namespace Root {

// The game-wide camera framing per screen aspect. Only the initialisation step the configuration
// manager calls is declared so far.
class ROOT_CameraConfig : public engine::Component {
public:
    // Sorts the key aspects and hands the configuration to the camera manager; empty until then.
    virtual void Init() {}
};

}  // namespace Root
