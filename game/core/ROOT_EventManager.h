#pragma once

#include "engine/core/component.h"

namespace Root {

// The game event bus: the named events every subsystem raises and listens to.
class ROOT_EventManager : public engine::Component {};

}  // namespace Root
