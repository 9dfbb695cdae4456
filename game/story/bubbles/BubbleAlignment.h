#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Root {

// One visible bubble while the canvas lines them up, in the canvas's local coordinates.
struct AlignedBubble {
    engine::Rect rect;                  // target rectangle
    engine::Vector3 characterPosition;  // where the tip points
    bool moved = false;                 // already placed against another bubble
    bool canBePushed = true;            // others may still push it
};

// Keeps bubbles inside the canvas and slides overlapping ones apart sideways; vertical places are only
// clamped. Each bubble settles against at most one other per pass, so a crowd may still overlap.
namespace BubbleAlignment {

// The rectangle of that size centred on the point.
engine::Rect GetLocalRectByLocalPoint(engine::Vector2 size, engine::Vector3 point);
// Strict overlap: rectangles that only touch do not count. area is the overlap, all zero without one.
bool Intersects(const engine::Rect& r1, const engine::Rect& r2, engine::Rect& area);
// Clamps the bubble into the canvas; a sideways clamp makes it unpushable.
void FitToCanvas(AlignedBubble& bubble, const engine::Rect& canvas);
// Moves the bubble sideways out of `other`, changing only its x.
void ConstrictRect(AlignedBubble& bubble, const engine::Rect& other);
// Fits every bubble into the canvas, then runs the four overlap passes in list order.
void Align(std::vector<AlignedBubble>& bubbles, const engine::Rect& canvas);

}  // namespace BubbleAlignment

}  // namespace Root
