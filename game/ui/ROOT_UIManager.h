#pragma once

#include "engine/core/component.h"

namespace Root {

// Menus, popups, dims and the curtain of the base scene.
class ROOT_UIManager : public engine::Component {};

}  // namespace Root
