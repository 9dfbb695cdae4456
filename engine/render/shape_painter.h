#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Renderer;

// Coloured triangles on the screen: points in screen pixels (origin bottom-left), one colour per point,
// three point indices per triangle.
struct ShapeTriangles {
    std::vector<Vector2> points;
    std::vector<Color> colors;
    std::vector<int> indices;
};

// The renderers drawn as plain coloured triangles: meshes, lines and particle effects.
bool isShapeRenderer(const Renderer& renderer);

// The renderer's triangles, each colour times its material's; toScreen takes a world point to the screen.
// Meshes keep their vertex colours (white without them); lines are a band per segment with bevelled joins;
// particles are squares. Empty for other renderers.
ShapeTriangles shapeTriangles(const Renderer& renderer, const std::function<Vector2(Vector3)>& toScreen);

// Draws the renderer's triangles, toScreen placing world points on the screen (a camera's view, or its picture
// shown elsewhere); screenHeight turns screen rows into SDL's.
void paintShape(SDL_Renderer* target, float screenHeight, const Renderer& renderer,
                const std::function<Vector2(Vector3)>& toScreen);

}  // namespace engine
