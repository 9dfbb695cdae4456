#pragma once

#include "engine/base/math.h"
#include "engine/data/enums.h"

namespace Minigames {

// The four ways a slider piece can be sent.
enum class SliderDirection { Up = 0, Down = 1, Left = 2, Right = 3 };
ENGINE_ENUM(SliderDirection, {"Up", SliderDirection::Up}, {"Down", SliderDirection::Down},
            {"Left", SliderDirection::Left}, {"Right", SliderDirection::Right})

// The shapes a grid cell's 2D collider can take.
enum class TwoDColliderType { Box = 0, Circle = 1, Capsule = 2, Edge = 3, Polygon = 4, Composite = 5 };
ENGINE_ENUM(TwoDColliderType, {"Box", TwoDColliderType::Box}, {"Circle", TwoDColliderType::Circle},
            {"Capsule", TwoDColliderType::Capsule}, {"Edge", TwoDColliderType::Edge},
            {"Polygon", TwoDColliderType::Polygon}, {"Composite", TwoDColliderType::Composite})

// The unit vector of a direction; zero for a value outside the four.
inline engine::Vector2 DirectionVector(SliderDirection direction) {
    switch (direction) {
        case SliderDirection::Up: return {0, 1};
        case SliderDirection::Down: return {0, -1};
        case SliderDirection::Left: return {-1, 0};
        case SliderDirection::Right: return {1, 0};
    }
    return {0, 0};
}

// The piece's z angle when it faces the direction, or false for a value outside the four.
inline bool FacingAngle(SliderDirection direction, float& degrees) {
    switch (direction) {
        case SliderDirection::Up: degrees = 90; return true;
        case SliderDirection::Down: degrees = 270; return true;
        case SliderDirection::Left: degrees = 180; return true;
        case SliderDirection::Right: degrees = 0; return true;
    }
    return false;
}

// Whether two points share x and y within the slide's tolerance.
inline bool SameXY(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-5f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

}  // namespace Minigames
