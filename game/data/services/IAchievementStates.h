#pragma once

namespace Root {

// An achievements configuration as the profile sees it: it reloads its achievements' counts and seen
// flags whenever a save slot is prepared. ROOT_AchievementsConfig and StoryAchievementsConfig implement it.
class IAchievementStates {
public:
    // Only once the configuration has built its achievements' keys.
    virtual bool Initialized() const = 0;
    virtual void LoadAchievements() = 0;

protected:
    ~IAchievementStates() = default;
};

}  // namespace Root
