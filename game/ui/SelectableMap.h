#pragma once

#include "engine/core/component.h"

namespace Root {

// A map of selectable slots for controller navigation. So far only its object, which the event log names.
class SelectableMap : public engine::Component {};

}  // namespace Root
