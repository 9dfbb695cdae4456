#pragma once

#include "engine/core/component.h"

namespace Root {

// Base of every minigame. So far only its object, which the event log names.
class ROOT_Minigame : public engine::Component {};

}  // namespace Root
