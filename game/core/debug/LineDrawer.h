#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

// A two-point debug line drawn by a line renderer on an object of its own, "LineObj". Embedded in its
// owner by value; the line stays until it is redrawn or destroyed.
class LineDrawer {
public:
    // The line's look and points. Plain data until the engine has a line renderer.
    class LineRenderer : public engine::Component {
    public:
        engine::Color startColor;
        engine::Color endColor;
        float startWidth = 0;
        float endWidth = 0;
        std::vector<engine::Vector3> positions;
    };

    engine::Ptr<LineRenderer> lineRenderer;
    float lineSize = 0;  // line width

    LineDrawer() = default;
    // Makes the line object at once.
    explicit LineDrawer(float lineSize);

    // Makes the line object with that width unless one exists.
    void init(float lineSize);
    // Draws from start to end in one colour; without a line object yet, makes one of width 0.2 first.
    void DrawLineInGameView(engine::Vector3 start, engine::Vector3 end, engine::Color color);
    // Destroys the line object, if any.
    void Destroy();
};

}  // namespace Root
