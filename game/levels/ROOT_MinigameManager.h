#pragma once

#include "engine/core/component.h"

namespace Root {

// Starts and tracks the minigames of a level.
class ROOT_MinigameManager : public engine::Component {};

}  // namespace Root
