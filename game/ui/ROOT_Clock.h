#pragma once

#include "engine/core/component.h"

namespace Root {

// A level clock of the score HUD; the UI configuration chooses which kind a HUD keeps.
class ROOT_Clock : public engine::Component {
public:
    enum class ClockType { Clock = 0, Hourglass = 1 };

    ClockType clockType = ClockType::Clock;

    void fields(engine::Fields& f) override;
};

}  // namespace Root
