#pragma once

#include "engine/core/component.h"

namespace Root {

// Level hints.
class ROOT_HintManager : public engine::Component {};

}  // namespace Root
