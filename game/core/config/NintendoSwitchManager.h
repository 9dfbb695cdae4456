#pragma once

#include "engine/core/component.h"

namespace Root {

// Marker in the scene data; it has no fields and no behaviour.
class NintendoSwitchManager : public engine::Component {};

}  // namespace Root
