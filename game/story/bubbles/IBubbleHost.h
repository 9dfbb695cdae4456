#pragma once

#include "engine/base/math.h"

namespace Root {

// What bubbles and speakers ask of the canvas that shows them, beyond IBubbleCanvas. BubbleCanvas
// implements it; bubbles reach the UI manager's bubble canvas through it.
class IBubbleHost {
public:
    // A world point as a point of the canvas's rectangle, through the main camera; z is 0.
    virtual engine::Vector3 GetLocalPointByWorldPoint(engine::Vector3 worldPoint) const = 0;
    // Answers of the pending tutorial question; each call forgets both.
    virtual void TutorialYes() = 0;
    virtual void TutorialNo() = 0;

protected:
    ~IBubbleHost() = default;
};

}  // namespace Root
