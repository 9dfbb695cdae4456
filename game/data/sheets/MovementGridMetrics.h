#pragma once

#include "engine/base/math.h"

namespace Root {

// The movement grid's layout: cell size in world units and cells per side. The timeline's place
// syntax addresses cells by it below the story, and the story's grid lays itself out by it.
struct MovementGridMetrics {
    static constexpr engine::Vector2 FieldSize{1.2f, 1.2f};
    static constexpr int GridSize = 26;
};

}  // namespace Root
