#pragma once

#include <optional>

#include "engine/base/math.h"

namespace Merge {

// The pointer's screen position projected into the world by the gameplay camera at depth z; none
// without that camera.
std::optional<engine::Vector3> PointerInGameplayWorld(float z);

}  // namespace Merge
