#pragma once

#include "engine/core/component.h"

namespace Root {

// A menu the UI manager shows. So far only its object, which the event log names.
class Menu : public engine::Component {};

}  // namespace Root
