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

namespace Merge {

class MRG_LevelData;

// A merge level on the map's level bar: its stars and one icon for each side objective its row in the
// location's Levels worksheet names.
class MRG_LevelButton : public Root::ROOT_LevelButton {
public:
    static constexpr const char* LOCKED_STATE = "Locked";
    static constexpr const char* STAR_TRIGGER = "star_unlocked";
    static constexpr const char* SCORE_TRIGGER = "score";

    std::vector<engine::Ptr<Root::AwardIcon>> bonuses;  // side objectives 1 to 3

    void fields(engine::Fields& f) override;

    void Init(const std::string& levelName, Root::LevelData* levelData, int index, Callback onClickCallback,
              Callback onScoreAnimationEnd, Callback onScoreAnimation, float increaseValue, float decreaseValue,
              const std::string& levelNumber, bool onEpisodeChanged) override;
    // The framework's end, then the level records its unlock animation as played.
    void OnScoreAnimationEnd() override;
    void PlayButtonScoreAnimation() override;

    // Bonus icon n shows for each of "#SO1".."#SO3" the level's row fills.
    void ShowProperAmountOfBonuses(const std::string& levelName);

    // Bound to the button's animations.
    void AnimateStar();
    void AnimateSide1() { AnimateSide(1); }
    void AnimateSide2() { AnimateSide(2); }
    void AnimateSide3() { AnimateSide(3); }

    MRG_LevelData* MechanicLevelData() const { return mechanicLevelData; }
    const std::optional<Root::Sprite>& ObjectiveSprite() const { return objectiveSprite; }

private:
    void AnimateSide(int number);
    void HideIcons();
    void SetTrigger(const std::string& trigger);

    std::optional<Root::Sprite> objectiveSprite;
    MRG_LevelData* mechanicLevelData = nullptr;  // owned by the profile's level data
};

}  // namespace Merge
