#pragma once

#include "engine/core/component.h"

namespace Root {

// Canvas of the flying reward and resource icons.
class ROOT_FlyingCanvas : public engine::Component {};

}  // namespace Root
