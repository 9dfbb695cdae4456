#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace Root {

// Base of every minigame. So far only its object, which the event log names, and the run's score.
class ROOT_Minigame : public engine::Component {
public:
    uint32_t score = 0;  // score of the run
};

}  // namespace Root
