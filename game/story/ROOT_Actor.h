#pragma once

#include "engine/core/component.h"

namespace Root {

// A character of the story with skeletal animation. So far only its object and id.
class ROOT_Actor : public engine::Component {};

}  // namespace Root
