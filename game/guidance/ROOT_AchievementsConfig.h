#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Achievement;

// The staged achievements of the game: the achievement components on the achievements template, the
// first child of this component's object, in component order.
class ROOT_AchievementsConfig : public engine::Component {
public:
    bool initialized = false;
    std::vector<engine::Ptr<ROOT_Achievement>> achievements;

    // Gathers the achievements of the template and prepares each (key, subscriptions).
    virtual void Init();
    engine::GameObject* AchievementsTemplate() const;
};

}  // namespace Root
