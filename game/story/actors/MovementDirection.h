#pragma once

namespace Root {

// The four screen directions a character steps in (N up, E right, S down, W left), numbered as the
// movement graph indexes a node's neighbours; the graph's node names it as its nested Direction.
enum class MovementDirection { N = 0, E = 1, S = 2, W = 3 };

// How a character crosses a link: walking, or jumping straight onto its end.
enum class MovementTransitionType { Normal = 0, Teleport = 1 };

}  // namespace Root
