#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace Root {

// What a shown gameplay text does once its show animation ends.
enum class GameplayTextInfoCallback { FlyToPosition = 0, Disappear = 1 };

// A request to show one gameplay text in mid-screen (a turn announcement, for one).
struct GameplayTextInfoData {
    std::string Text;
    int Size = 75;  // font size
    GameplayTextInfoCallback CallbackType = GameplayTextInfoCallback::Disappear;
    std::function<void()> GameplayTextInfoAnimationEndCallback;  // may be empty
    engine::Vector3 PositionToFly;                               // world position
};

}  // namespace Root
