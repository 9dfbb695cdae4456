#pragma once

#include <string>

namespace TimeManagement {

// One tutorial condition of the mode's own kinds: a kind, its argument and the answer expected of it.
class TM_TutorialCondition {
public:
    enum class ConditionType {
        LevelComplete = 0,
        CollectiblePurchased = 1,
        PreviouslyPlayedLevel = 2,
        SourceContent = 3,
        StoryAchievementSeen = 4,
        CurrentContent = 5,
        ConfigParameterSet = 6,
        CurrentMenu = 7,
        LocationMarkerEnabled = 8,
        PopupOpen = 9,
        ObjectiveIsOpened = 10,
        UITutorialSeen = 11,
        LevelCompletedTwoTimes = 12,
        LevelCompletedThreeTimes = 13,
        CurrentLevel = 14,
        CurrentDifficulty = 15,
        BoosterNotSelected = 16,
        BoosterUsed = 17,
        BoosterNotUsed = 18,
    };

    void SetConditionType(ConditionType type) { conditionType = type; }
    void SetArgument(std::string text) { argument = std::move(text); }
    void SetValue(bool expected) { value = expected; }
    // Whether the condition holds now. Something it looks for being absent is an answer, not an error;
    // only the content kinds (not defined yet) and a story achievement check without its configuration
    // log an error.
    bool Check() const;

    ConditionType conditionType = ConditionType::LevelComplete;
    std::string argument;
    bool value = false;

private:
    bool LevelComplete() const;
    bool CollectiblePurchased() const;
    bool StoryAchievementSeen() const;
    bool ConfigParameterSet() const;
    bool CurrentMenu() const;
    bool LocationMarkerEnabled() const;
    bool PopupOpen() const;
    bool ObjectiveIsOpened() const;
    bool UITutorialSeen() const;
    // The level's n-th star (1-based) was earned.
    bool StarEarned(size_t n) const;
    bool CurrentLevel() const;
    bool CurrentDifficulty() const;
};

}  // namespace TimeManagement
