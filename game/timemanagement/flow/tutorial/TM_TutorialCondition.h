#pragma once

#include <string>

#include "game/guidance/TutorialCondition.h"

namespace TimeManagement {

// A tutorial condition of the mode's own kinds: one class for every kind, chosen by its condition type;
// the kinds the framework also has answer by the framework's rule.
class TM_TutorialCondition : public Root::TutorialCondition {
public:
    void SetValue(bool expected) { SetExpectedValue(expected); }
    // Whether the condition holds now. Something it looks for being absent is an answer, not an error;
    // only the content kinds (not defined yet) and a story achievement check without its configuration
    // log an error.
    bool Check() const override;

private:
    bool LevelComplete() const;
    bool StoryAchievementSeen() const;
    bool CurrentMenu() const;
    bool CurrentDifficulty() const;
};

}  // namespace TimeManagement
