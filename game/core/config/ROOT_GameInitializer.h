#pragma once

#include "engine/core/component.h"

namespace Root {

// Marker in the scene data; it has no fields and no behaviour.
class ROOT_GameInitializer : public engine::Component {};

}  // namespace Root
