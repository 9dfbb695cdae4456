#pragma once

#include "engine/core/component.h"

namespace Root {

// Starts tutorials on their trigger events and conditions.
class ROOT_TutorialManager : public engine::Component {};

}  // namespace Root
