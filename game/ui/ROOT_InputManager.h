#pragma once

#include "engine/core/component.h"

namespace Root {

// Controller and cursor input and the input blockers.
class ROOT_InputManager : public engine::Component {};

}  // namespace Root
