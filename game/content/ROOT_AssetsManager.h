#pragma once

#include "engine/core/component.h"

namespace Root {

// Loads the scene, theme and actor assets of one content.
class ROOT_AssetsManager : public engine::Component {};

}  // namespace Root
