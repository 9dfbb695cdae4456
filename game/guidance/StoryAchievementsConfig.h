#pragma once

#include "engine/core/component.h"

namespace Root {

// The story achievements of the game. Only what the configuration manager uses is declared so far.
class StoryAchievementsConfig : public engine::Component {
public:
    // Prepares the configured story achievements.
    virtual void Init() { _initialized = true; }
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Root
