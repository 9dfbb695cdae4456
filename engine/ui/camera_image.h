#pragma once

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {

class Camera;

// Shows what a camera that renders to a target sees, fitted into its rect transform and clipped to it, at
// its place among the canvas's graphics: the camera's viewport fills the rectangle. Without a camera it
// draws nothing.
class CameraImage : public Graphic {
public:
    Ptr<Camera> camera;

    void fields(Fields& fields) override;
};

}  // namespace engine
