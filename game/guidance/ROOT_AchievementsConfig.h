#pragma once

#include "engine/core/component.h"

namespace Root {

// The staged achievements of the game. Only what the configuration manager uses is declared so far.
class ROOT_AchievementsConfig : public engine::Component {
public:
    bool initialized = false;

    // Prepares the configured achievements.
    virtual void Init() { initialized = true; }
};

}  // namespace Root
