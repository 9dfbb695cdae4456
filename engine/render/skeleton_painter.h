#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Skeleton;
class Sprite;

// One slot's picture as drawn: its corners on the screen and the sprite and tint to fill them with.
struct SkeletonPart {
    std::array<Vector2, 4> corners;  // screen pixels: bottom-left, top-left, top-right, bottom-right
    std::shared_ptr<Sprite> sprite;
    Color color;
};

// The pictures of a posed skeleton in drawing order (slot order): each slot's attachment image placed by
// its bone's world transform and tinted by the slot's colour, times tint. toScreen takes a point of the
// skeleton's owner space to the screen. Attachments without a picture, or whose sprite is missing, are left out.
std::vector<SkeletonPart> skeletonParts(const Skeleton& skeleton, const std::function<Vector2(Vector2)>& toScreen,
                                        Color tint = {1, 1, 1, 1});

}  // namespace engine
