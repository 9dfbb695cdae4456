#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Root {

class ROOT_Achievement;
class ROOT_AchievementStar;

// One achievement as a row: the icons of its previous and current stage, its title (on the banner),
// description, progress text and bar towards a stage, up to three stage stars and a claim button.
class ROOT_AchievementsPopupRow : public engine::Component {
public:
    static constexpr const char* UNLOCKED_TRIGGER = "unlocked";
    static constexpr const char* UNLOCK_TRIGGER = "unlock";

    engine::Ptr<engine::Image> previousStageIcon;
    engine::Ptr<engine::Image> currentStageIcon;
    engine::Ptr<engine::Text> title;
    engine::Ptr<engine::Text> description;
    engine::Ptr<engine::Text> progressText;
    engine::Ptr<engine::Slider> progressSlider;
    engine::Ptr<ROOT_AchievementStar> star1;
    engine::Ptr<ROOT_AchievementStar> star2;
    engine::Ptr<ROOT_AchievementStar> star3;
    engine::Ptr<engine::Button> claimButton;
    engine::Ptr<engine::Text> rewardText;
    engine::Ptr<engine::Image> rewardCurrencyImage;

    void fields(engine::Fields& f) override;

    // The list's row: progress against the next stage, one star per stage when there are several.
    void Init(ROOT_Achievement* shown, bool currentStageGoalAsTarget);
    // The banner's row: progress against the stage just reached, under the row title.
    void InitAchievementUnlockNotification(ROOT_Achievement* shown, const std::string& rowTittle);
    // Description, progress, and the unlocked look when forced or already seen, else the locked one.
    void UpdateState(bool forceUnlocked);
    // Loads the two stage icons from the shipped files; the previous one dark while no stage lies below.
    void UpdateIcons();
    // Stars of reached stages lit (instant but the current one's, unless forceInstant), the others reset.
    void UnlockStars(int currentStageIndex, bool forceInstant, bool updateOnlyToCurrentStage);
    // Plays the row's "unlock"; its end marks the achievement seen.
    void Unlock();
    // The current stage's star plays, then the row unlocks.
    engine::Routine HandleUnlock();
    // Instead of the progress bar; a click claims the next stage.
    void ShowClaimButton();
    // Both stage icons emptied, so their sprites go.
    void OnRowClose();
    float GetHeight() const;
    // Called by the end of the row's "unlock" animation, or at once without an animator.
    void OnUnlockAnimationEnd();
    // Called by a row animation that ends while the row is out of sight.
    void OnReceiveAnimationWhenInvisible() { ShowRewardForCurrentStage(); }

    ROOT_Achievement* Achievement() const { return _achievement.get(); }
    bool Seen() const;
    bool Unlocked() const { return _unlocked; }
    bool HasPreviousStage() const { return _hasPreviousStage; }
    bool IsLastStage() const { return _isLastStage; }
    int CurrentStageIndex() const { return _currentStageIndex; }
    int NextRewardIndex() const { return _unlocked ? _currentStageIndex + 1 : _currentStageIndex; }
    const std::array<engine::Ptr<ROOT_AchievementStar>, 3>& Stars() const { return _stars; }
    // The progress as shown: "count / goal".
    std::string ProgressText() const;

protected:
    virtual void InitializeAchievementAwardUI();
    virtual void PrepareUnlockUI() { UnlockStars(_currentStageIndex, false, false); }
    virtual void OnClaimButtonClick();
    virtual void ShowRewardForCurrentStage();

private:
    int GoalShown() const;
    void ShowUnlocked();
    void SetTrigger(const char* trigger);
    void FetchParts();

    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<engine::RectTransform> _rowRect;
    engine::Ptr<ROOT_Achievement> _achievement;
    std::array<engine::Ptr<ROOT_AchievementStar>, 3> _stars;
    int _previousStage = -1;
    int _currentStage = -1;
    int _nextStage = -1;
    int _currentStageIndex = -1;
    bool _unlocked = false;
    bool _hasPreviousStage = false;
    bool _isLastStage = false;
    bool _showCurrentStageGoalAsTarget = false;
};

}  // namespace Root
