#pragma once

#include "engine/core/component.h"

namespace Root {

// Gives the canvas on its object the gameplay camera, on its first frame.
class CanvasCameraSetter : public engine::Component {
protected:
    void start() override;
};

}  // namespace Root
