#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Root {
class AwardIcon;
}

namespace Match3 {

class M3_LevelData;

// A match-3 level on the navbar's level pages: its number, its star and a mark for each side objective
// its row in the location's levels sheet names, with the unlock and score animations.
class M3_LevelButton : public Root::ROOT_LevelButton {
public:
    static constexpr const char* LOCKED_STATE = "Locked";
    static constexpr const char* STAR_TRIGGER = "star_unlocked";
    static constexpr const char* SCORE_TRIGGER = "score";

    std::vector<engine::Ptr<Root::AwardIcon>> bonuses;  // side-objective marks 1 to 3

    void fields(engine::Fields& f) override;

    void Init(const std::string& levelName, Root::LevelData* levelData, int index, Callback onClickCallback,
              Callback onScoreAnimationEnd, Callback onScoreAnimation, float increaseValue, float decreaseValue,
              const std::string& levelNumber, bool onEpisodeChanged) override;
    // The framework's state, then the star and side-objective triggers of what was won before and is not
    // animating now.
    void SetButton(const std::string& buttonState) override;
    // The framework's handling only.
    void BaseSetButton(const std::string& buttonState) { ROOT_LevelButton::SetButton(buttonState); }
    // Only an unlocked level plays it.
    void HandleUnlock(Callback onButtonUnlockCallback) override;
    void PlayButtonScoreAnimation() override;
    // The framework's end, then the level records its unlock animation as played.
    void OnScoreAnimationEnd() override;

    // Mark n shows for each of "#SO1".."#SO3" the level's row fills; none for a story level.
    void ShowProperAmountOfBonuses(const std::string& levelName);
    // Every active mark gets the side-objective picture.
    void InitBonuses();

    // Bound to the button's animations.
    void AnimateStar();
    void AnimateSide1() { AnimateSide(1); }
    void AnimateSide2() { AnimateSide(2); }
    void AnimateSide3() { AnimateSide(3); }

    M3_LevelData* MechanicLevelData() const { return mechanicLevelData; }
    const std::optional<Root::Sprite>& ObjectiveSprite() const { return objectiveSprite; }

private:
    void AnimateSide(int number);
    void HideAll();
    void SetTrigger(const std::string& trigger);
    // The navbar is about to animate this level's score.
    bool ScoreAnimationPending() const;

    std::optional<Root::Sprite> objectiveSprite;
    M3_LevelData* mechanicLevelData = nullptr;  // owned by the profile's level data
};

}  // namespace Match3
