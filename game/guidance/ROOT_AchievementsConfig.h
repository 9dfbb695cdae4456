#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/services/IAchievementStates.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Achievement;

// The staged achievements of the game: the achievement components on the achievements template, the
// first child of this component's object, in component order (the order the achievements screen lists).
class ROOT_AchievementsConfig : public engine::Component, public IAchievementStates {
public:
    bool initialized = false;
    std::vector<engine::Ptr<ROOT_Achievement>> achievements;

    // Gathers the achievements of the template and prepares each (key, subscriptions).
    virtual void Init();
    engine::GameObject* AchievementsTemplate() const;
    bool Initialized() const override { return initialized; }
    // Counts and seen flags from the selected slot; stored keys lose their blanks on the way.
    void LoadAchievements() override;
    // Each achievement catches up with the progress its saved data justifies.
    void FixAchievements();
    bool IsAnyUnclaimedAchievement() const;
};

}  // namespace Root
