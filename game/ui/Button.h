#pragma once

#include "engine/core/component.h"

namespace Root {

// A clickable control of the game's screens. So far only its object, which the event log names.
class Button : public engine::Component {};

}  // namespace Root
