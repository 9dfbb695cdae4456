#pragma once

#include "engine/core/component.h"

namespace Root {

// Writer of the player's resources in the selected slot.
class ROOT_ResourcesManager : public engine::Component {};

}  // namespace Root
