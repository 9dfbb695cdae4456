#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/config/UISoundMarker.h"
#include "game/core/util/Sprite.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Root {
class AwardIcon;
class SkinableImage;
}  // namespace Root

namespace TimeManagement {

// A time-management level on the map's level bar: beside the stars it shows the level's critter and
// side-objective awards, each coloured by the difficulty it was earned at, and plays their appearance
// when the player comes back from the level that earned them.
class TM_LevelButton : public Root::ROOT_LevelButton {
public:
    static constexpr const char* LOCKED_STATE = "Locked";
    static constexpr const char* BONUSES_OBJECT = "bonuses";
    static constexpr const char* SCORE_TRIGGER = "score";
    static constexpr const char* CRITTER_TRIGGER = "critter";
    static constexpr const char* DIAMOND_TRIGGER = "diamond";
    static constexpr const char* UNLOCKED_SUFFIX = "_unlocked";

    engine::Ptr<Root::AwardIcon> _critterIcon;
    engine::Ptr<Root::AwardIcon> _objectiveIcon;
    engine::Ptr<Root::SkinableImage> _critterBackground;
    engine::Ptr<Root::SkinableImage> _objectiveBackground;
    engine::Ptr<Root::SkinableImage> _MLIcon;  // the template's matter

    void fields(engine::Fields& f) override;

    void Init(const std::string& levelName, Root::LevelData* levelData, int index, Callback onClickCallback,
              Callback onScoreAnimationEnd, Callback onScoreAnimation, float increaseValue, float decreaseValue,
              const std::string& levelNumber, bool onEpisodeChanged) override;
    // The base end, then the award slots get their HUD backgrounds unless the level is a mystery location
    // or its last star is earned.
    void OnScoreAnimationEnd() override;
    void SetButton(const std::string& buttonState) override;
    void PlayButtonScoreAnimation() override;

    // The level's end marked the critter or the side objective as newly earned.
    virtual bool GetPlayingCritterAnimation() const;
    virtual bool GetPlayingDiamondAnimation() const;
    // Star 1..3 plays when the profile records it as earned.
    virtual void AnimateStar(int starNumber);
    virtual void AnimateDiamond();
    virtual void AnimateCritter();

    // Called by the button's animation events.
    void AnimateStar1() { AnimateStar(1); }
    void AnimateStar2() { AnimateStar(2); }
    void AnimateStar3() { AnimateStar(3); }
    void PlayUnlockObjectiveAnimation() { PlayUnlockAnimation(_objectiveIcon.get()); }
    void PlayUnlockCritterAnimation() { PlayUnlockAnimation(_critterIcon.get()); }
    void BaseOnScoreAnimationEnd() { ROOT_LevelButton::OnScoreAnimationEnd(); }

    // Amount 1: the first star; 2: the first two; any other amount: every star of the record. A star the
    // record lacks counts as not earned.
    static bool AllStarsUnlocked(const std::vector<int>& starsList, int starsAmount);
    // Shows as many star icons as the level has stars: one in the middle slot, two in the first slots.
    void SetAmountOfStarsOnNavbar(int starsAmount);
    // Marks the button as the next level's and shows it locked at the default scale, shrunk.
    void LockButton();

    int Critter() const { return _critter; }
    int Objective() const { return _objective; }

protected:
    std::optional<Root::Sprite> critterSprite;
    std::optional<Root::Sprite> objectiveSprite;
    int _critter = 0;     // difficulty the critter was found at; -1 not found, 0 without mode data
    int _objective = -1;  // difficulty the side objective was won at; -1 not won
    bool _playScoreAnimation = false;

private:
    // The navbar is about to animate this level's score: the launcher allows it, the bar has not played
    // it yet and the level was the one played last.
    bool ScoreAnimationPending() const;
    bool StarAnimationPending(int starIndex) const;
    void ShowLocked();
    void HideAwards();
    void SetTrigger(const std::string& trigger);
    void PlayAward(const std::string& trigger, Root::UISoundMarker sound);
    void PlayUnlockAnimation(Root::AwardIcon* icon);
};

}  // namespace TimeManagement
