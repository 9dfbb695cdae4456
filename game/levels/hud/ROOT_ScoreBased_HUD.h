#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/widgets/ROOT_Clock.h"
#include "game/ui/widgets/IScoreBasedHUD.h"
#include "game/ui/widgets/ROOT_HUD.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Root {

class Button;
class ROOT_Minigame;
class ROOT_Objective;
class SkinableImage;

// The in-level HUD the score-based modes share: the counting score label, the stars and the progress
// bar under them, the clock, the freeze overlay, the side-objective diamond, the level label and the
// menu button. Every reference is optional: an unset one is skipped.
class ROOT_ScoreBased_HUD : public ROOT_HUD, public IScoreBasedHUD {
public:
    static constexpr float InitialStar1Progress = 0.5f;
    static constexpr float InitialStar2Progress = 0.7f;
    static constexpr float InitialStar3Progress = 0.9f;
    static constexpr float ScoreUpdateTime = 2.0f;  // a count-up lasts about this long, whatever it adds
    static constexpr const char* Unlock = "unlock";

    // The star thresholds of a gameplay and the bar positions of the marks under the stars.
    struct StarThresholds {
        int star1 = 0;
        int star2 = 0;
        int star3 = 0;
    };
    struct StarMarks {
        float star1 = InitialStar1Progress;
        float star2 = InitialStar2Progress;
        float star3 = InitialStar3Progress;
    };
    // The bar's value for a score: each segment between two thresholds fills linearly up to its mark;
    // past the third it rises at the last segment's rate until full. A segment of zero width (equal
    // thresholds) counts as reached, so equal thresholds never divide by zero; past equal second and
    // third thresholds the bar rests on the third mark. A star held from 0 points (a threshold of 0 or
    // less) moves no mark: at 0 points the bar is empty.
    static float ProgressForScore(uint32_t score, const StarThresholds& thresholds, const StarMarks& marks);

    float slideOutOvertime = 0.7f;
    engine::Ptr<Button> menuButton;
    engine::Ptr<engine::Image> diamondRawImage;
    engine::Ptr<engine::Image> star1Image;
    engine::Ptr<engine::Image> star2Image;
    engine::Ptr<engine::Image> star3Image;
    engine::Ptr<engine::Animator> star1Animator;
    engine::Ptr<engine::Animator> star2Animator;
    engine::Ptr<engine::Animator> star3Animator;
    engine::Ptr<engine::Slider> progressSlider;
    engine::Ptr<engine::GameObject> plusMinusSwitchIcon;
    // The anchored positions the slide-in moves between; equal ones (both unset) leave the HUD in place.
    engine::Vector3 startPositionForAnimation;
    engine::Vector3 targetPosition;
    float star1Progress = InitialStar1Progress;
    float star2Progress = InitialStar2Progress;
    float star3Progress = InitialStar3Progress;
    engine::Ptr<engine::Text> scoreLabel;
    engine::Ptr<engine::Text> levelLabel;
    engine::Ptr<SkinableImage> freezeImage;
    engine::Ptr<engine::GameObject> clockParticle;
    engine::Ptr<engine::RectTransform> boosterButtonPlaceholder;

    void fields(engine::Fields& f) override;

    void Init() override;
    virtual void SetStars() {}
    // The score, stars and bar of the connected mode's main gameplay.
    virtual void PrepareHUDOnEnable();
    virtual void UpdateProgressBar(uint32_t targetScore);
    // Stars 0 to 2 of a mode's own layout.
    virtual void ToggleStar(int /*index*/, bool /*show*/) {}
    // The shown score and bar follow the main gameplay again; the stars' animators start over.
    virtual void ResetScoreView();

    // Counts `score` added points up on the label.
    void UpdateScoreLabel(uint32_t score) override;
    // Stars 1 to 3: the star's sprite for the gameplay's difficulty and its unlock animation.
    void DisplayStar(int starNumber);
    void SetLevelLabel();
    void Show();
    void OnSideObjectiveComplete(ROOT_Objective* objective, bool success);
    void AnimateClockParticle();
    void ChangeFreezeImageAlpha(float targetAlpha);
    // The first star alone, at the third star's place and mark, and back.
    void SetOneStarProgress();
    void SetThreeStarProgress();
    // Where flying score rewards land: the world point of the bar's current end.
    engine::Vector3 GetProgressBarEndPosition() const;

    ROOT_Clock* Clock() const override { return _clock.get(); }
    engine::Button* MenuButton() const override;
    void SetClock(ROOT_Clock* clock) { _clock = clock; }
    engine::RectTransform* BoosterButtonPlaceholder() const { return boosterButtonPlaceholder.get(); }
    uint32_t DisplayedScore() const { return _displayedScore; }
    uint32_t DisplayedStars() const { return _displayedStars; }
    bool Initialized() const { return _initialized; }
    bool OneStarLayout() const { return _restoreThreeStarsProgress; }

protected:
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    engine::Routine UpdateScore(uint32_t score);
    engine::Routine SlideOut();
    engine::Routine ChangeFreezeObjectAlpha(float alpha, float overtime);
    engine::Routine WaitForClockConfig();
    void SetupClocks();
    // Only the clock of the configured type stays shown, child clocks standing in the order of the
    // types (clock, hourglass); false while the configuration is missing.
    bool ChooseClock();
    void ShowScore(uint32_t score);
    void ShowStarsUpTo(uint32_t stars);
    void SetStarMark(float mark);
    std::array<engine::Animator*, 3> StarAnimators() const;
    // The object that carries a star: its animator's, else its image's.
    engine::GameObject* StarObject(int index) const;

    engine::Ptr<ROOT_Clock> _clock;
    engine::Vector3 _star1AnimatorPosition;
    bool _restoreThreeStarsProgress = false;
    uint32_t _displayedStars = 0;
    uint32_t _displayedScore = 0;
    bool _initialized = false;
    bool _clocksPending = false;  // Init ran while hidden and before the configuration
    engine::RoutineHandle _slideIn;
    engine::RoutineHandle _freezeFade;
    engine::Subscription _objectiveCompleted;
};

}  // namespace Root
