#pragma once

#include "engine/data/enums.h"

namespace Root {

// The four screen directions a character steps in (N up, E right, S down, W left), numbered as the
// movement graph indexes a node's neighbours; the graph's node names it as its nested Direction.
enum class MovementDirection { N = 0, E = 1, S = 2, W = 3 };

ENGINE_ENUM(MovementDirection, {"N", MovementDirection::N}, {"E", MovementDirection::E}, {"S", MovementDirection::S},
            {"W", MovementDirection::W})

// How a character crosses a link: walking, or jumping straight onto its end.
enum class MovementTransitionType { Normal = 0, Teleport = 1 };

ENGINE_ENUM(MovementTransitionType, {"Normal", MovementTransitionType::Normal},
            {"Teleport", MovementTransitionType::Teleport})

}  // namespace Root
