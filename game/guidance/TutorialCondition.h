#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace Root {

// One condition of a tutorial row: asked each time the tutorial's trigger fires, never cached; the
// tutorial asks for activation only when all of its conditions hold.
class TutorialCondition {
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

    virtual ~TutorialCondition() = default;

    virtual void SetArgument(std::string newArgument) { Argument = std::move(newArgument); }
    // The verdict now. The base knows only the level-completed-two/three-times types; every other type
    // is false.
    virtual bool Check() const;

    void SetExpectedValue(bool newValue) { ExpectedValue = newValue; }
    void SetConditionType(ConditionType condition) { conditionType = condition; }

    ConditionType conditionType = ConditionType::LevelComplete;
    std::string Argument;   // the text between the entry's parentheses
    bool ExpectedValue = false;

protected:
    // The level's record in the selected slot holds its n-th star (1-based).
    static bool StarEarned(const std::string& levelID, size_t n);
};

}  // namespace Root
