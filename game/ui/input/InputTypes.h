#pragma once

#include "engine/data/enums.h"

namespace Root {

// A stick's direction, clockwise from north.
enum class AxisDirection { None = 0, N = 1, NE = 2, E = 3, SE = 4, S = 5, SW = 6, W = 7, NW = 8 };
ENGINE_ENUM(AxisDirection, {"None", AxisDirection::None}, {"N", AxisDirection::N}, {"NE", AxisDirection::NE},
            {"E", AxisDirection::E}, {"SE", AxisDirection::SE}, {"S", AxisDirection::S}, {"SW", AxisDirection::SW},
            {"W", AxisDirection::W}, {"NW", AxisDirection::NW})

enum class InputMode { Up = 0, Down = 1 };

// The four face buttons by position.
enum class ActionButtonType { None = 0, ButtonDown = 1, ButtonRight = 2, ButtonLeft = 3, ButtonUp = 4 };
ENGINE_ENUM(ActionButtonType, {"None", ActionButtonType::None}, {"ButtonDown", ActionButtonType::ButtonDown},
            {"ButtonRight", ActionButtonType::ButtonRight}, {"ButtonLeft", ActionButtonType::ButtonLeft},
            {"ButtonUp", ActionButtonType::ButtonUp})

// The phase of a pointer or button event; keys the click callbacks' action lists.
enum class ActionButtonEventType { None = 0, ButtonDown = 1, ButtonUp = 2, ButtonHold = 3 };

// Who controls a view.
enum class ControlType { Singleplayer = 0, Multiplayer = 1, None = 2 };
ENGINE_ENUM(ControlType, {"Singleplayer", ControlType::Singleplayer}, {"Multiplayer", ControlType::Multiplayer},
            {"None", ControlType::None})

}  // namespace Root
