#pragma once

#include "engine/core/component.h"

namespace Root {

// A place of the movement graph that walkers head for. So far only its object.
class ROOT_PathTarget : public engine::Component {};

}  // namespace Root
