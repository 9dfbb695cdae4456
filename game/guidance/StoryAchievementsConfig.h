#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class ROOT_Achievement;

// The story achievements of the game: the story achievement components on its own object, in order.
class StoryAchievementsConfig : public engine::Component {
public:
    std::vector<engine::Ptr<ROOT_Achievement>> storyAchievements;

    // Gathers the story achievements of its object.
    virtual void Init();
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Root
