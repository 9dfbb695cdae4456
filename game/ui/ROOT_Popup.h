#pragma once

#include "engine/core/component.h"

namespace Root {

// Base of the game's popups. So far only its object, which the event log names.
class ROOT_Popup : public engine::Component {};

}  // namespace Root
