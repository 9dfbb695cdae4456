#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/services/IAchievementStates.h"

namespace Root {

class ROOT_Achievement;

// The story achievements of the game: the story achievement components on its own object, in order.
class StoryAchievementsConfig : public engine::Component, public IAchievementStates {
public:
    std::vector<engine::Ptr<ROOT_Achievement>> storyAchievements;

    // Gathers the story achievements of its object and builds their keys.
    virtual void Init();
    bool Initialized() const override { return _initialized; }
    // Counts and seen flags from the selected slot, under the keys as stored.
    void LoadAchievements() override;
    // The first configured story achievement of that title; none without the configuration or a match.
    static ROOT_Achievement* Find(const std::string& title);
    // Every story achievement is complete (true when there are none).
    bool AllStoryAchievementsUnlocked() const;

private:
    bool _initialized = false;
};

}  // namespace Root
