#pragma once

#include "engine/core/component.h"

namespace Root {

// An empty component that scenes may carry; it has no fields and does nothing.
class CameraMovement : public engine::Component {};

}  // namespace Root
