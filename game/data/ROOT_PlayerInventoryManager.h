#pragma once

#include "engine/core/component.h"

namespace Root {

// The player's inventory items and equipped slots.
class ROOT_PlayerInventoryManager : public engine::Component {};

}  // namespace Root
