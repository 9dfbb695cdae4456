#pragma once

#include "engine/core/component.h"

namespace Root {

// Converts saves written by older versions.
class ROOT_SaveManager : public engine::Component {};

}  // namespace Root
