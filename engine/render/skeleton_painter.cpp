/*
 * Turns a posed skeleton into a list of textured quads: a slot with an image and a findable sprite
 * has its box placed through its bone, taken to the screen and tinted. The corner order
 * bottom-left, top-left, top-right, bottom-right holds from imageCorners to the finished part,
 * because the mirror test and the swaps pick corners by index.
 */
#include "engine/render/skeleton_painter.h"

#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/media/sprite.h"

namespace engine {

namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Corners of the image's box in its bone's space.
std::array<Vector2, 4> imageCorners(const SkeletonData::Image& image, const Affine2& bone) {
    // The image's own placement applies first, then the bone's. Its scale stays 1 since the size
    // enters through the corners.
    const Affine2 placed = bone * Affine2::placed(image.position, image.rotation, {1, 1});
    const Vector2 half = image.size * 0.5f;
    return {placed.apply({-half.x, -half.y}), placed.apply({-half.x, half.y}), placed.apply({half.x, half.y}),
            placed.apply({half.x, -half.y})};
}

// Mirrored on the screen: its left edge turned to the right.
bool mirrored(const std::array<Vector2, 4>& corners) {
    // With y up, an unmirrored 2 x 1 box gives cross((2, 0), (0, 1)) = 2; negating x gives -2.
    return cross(corners[3] - corners[0], corners[1] - corners[0]) < 0;
}

}  // namespace

std::vector<SkeletonPart> skeletonParts(const Skeleton& skeleton, const std::function<Vector2(Vector2)>& toScreen,
                                        Color tint) {
    std::vector<SkeletonPart> parts;
    const std::vector<Skeleton::Slot>& slots = skeleton.slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SkeletonData::Image* image = skeleton.image(i);
        if (!image) continue;
        std::shared_ptr<Sprite> sprite = Sprites::find(image->sprite);
        if (!sprite) continue;
        const Affine2& bone = skeleton.bones()[static_cast<size_t>(slots[i].data->boneIndex)].world;
        std::array<Vector2, 4> corners = imageCorners(*image, bone);
        for (Vector2& corner : corners) corner = toScreen(corner);
        // Lettering keeps its place but reads the right way round.
        if (image->upright && mirrored(corners)) {
            // Trading left corners for right ones keeps the same four points.
            std::swap(corners[0], corners[3]);
            std::swap(corners[1], corners[2]);
        }
        parts.push_back({corners, std::move(sprite), times(slots[i].color, tint)});
    }
    return parts;
}

}  // namespace engine
