#pragma once

#include "engine/core/component.h"

namespace Root {

// An object hidden in a level's scene for the player to find. So far only its object.
class HiddenObject : public engine::Component {};

}  // namespace Root
