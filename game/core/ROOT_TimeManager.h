#pragma once

#include "engine/core/component.h"

namespace Root {

// The game's date and the global time scale.
class ROOT_TimeManager : public engine::Component {};

}  // namespace Root
