#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Image;

namespace detail {

// Texture coordinates of a rectangle's left, top, right and bottom edges (SDL's v grows downwards).
struct TextureUv {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

// A rectangle of an image in its local space and the part of the texture it shows.
struct ImagePiece {
    Rect area;
    TextureUv uv;
};

// A radial fill's shown part: a fan of triangles around points[0], each point with its texture coordinate.
struct ImageFan {
    std::vector<Vector2> points;
    std::vector<Vector2> uvs;
};

// What an image draws by its type: simple and straight fills as one piece, sliced as nine with unstretched
// borders, tiled as the sprite repeated at its native size (borders kept), radial fills as a fan.
struct ImageShape {
    std::vector<ImagePiece> pieces;
    ImageFan fan;
};

// spriteUv: the sprite's rectangle of its texture (the whole texture for images without a sprite).
ImageShape imageShape(const Image& image, TextureUv spriteUv);

}  // namespace detail
}  // namespace engine
