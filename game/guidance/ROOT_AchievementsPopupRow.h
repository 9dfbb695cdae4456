#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace Root {

class ROOT_Achievement;

// One achievement as a row: its title (on the banner), description and progress towards a stage.
class ROOT_AchievementsPopupRow : public engine::Component {
public:
    engine::Ptr<engine::Text> title;
    engine::Ptr<engine::Text> description;
    engine::Ptr<engine::Text> progressText;

    void fields(engine::Fields& f) override;

    // The list's row: progress against the next stage.
    void Init(ROOT_Achievement* shown, bool currentStageGoalAsTarget);
    // The banner's row: progress against the stage just reached, under the row title.
    void InitAchievementUnlockNotification(ROOT_Achievement* shown, const std::string& rowTittle);
    // Texts of the achievement's description and progress.
    void UpdateState(bool forceUnlocked);

    ROOT_Achievement* Achievement() const { return _achievement.get(); }
    bool Unlocked() const { return _unlocked; }
    int CurrentStageIndex() const { return _currentStage; }
    // The progress as shown: "count / goal".
    std::string ProgressText() const;

private:
    engine::Ptr<ROOT_Achievement> _achievement;
    int _previousStage = -1;
    int _currentStage = -1;
    int _nextStage = -1;
    bool _unlocked = false;
    bool _hasPreviousStage = false;
    bool _isLastStage = false;
    bool _showCurrentStageGoalAsTarget = false;
};

}  // namespace Root
