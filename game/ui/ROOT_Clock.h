#pragma once

#include "engine/core/component.h"

namespace Root {

// A level clock of the score HUD. So far only the kinds of clock the UI configuration chooses from.
class ROOT_Clock : public engine::Component {
public:
    enum class ClockType { Clock = 0, Hourglass = 1 };
};

}  // namespace Root
