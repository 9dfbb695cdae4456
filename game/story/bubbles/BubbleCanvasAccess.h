#pragma once

#include "engine/base/math.h"

namespace Root {

class IBubbleCanvas;
class IBubbleHost;

// The UI manager's bubble canvas, which places and aligns every bubble, also those shown on another canvas.
IBubbleCanvas* SceneBubbleCanvas();
IBubbleHost* SceneBubbleHost();
// Realigns the bubbles: at once, or after this frame.
void AlignSceneBubbles(bool onLateUpdate);
// A world point as the canvas sees it, with the canvas's own local z; the point itself without a canvas.
engine::Vector3 SceneBubblePoint(engine::Vector3 worldPoint);

}  // namespace Root
