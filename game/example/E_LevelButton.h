#pragma once

#include <string>

#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Example {

// The example mode's level button: its stars light by the difficulty they were earned at, and the level
// just finished plays its score once its summary has been seen.
class E_LevelButton : public Root::ROOT_LevelButton {
public:
    static constexpr const char* SCORE_TRIGGER = "score";
    static constexpr const char* BONUSES_OBJECT = "bonuses";
    static constexpr const char* LOCKED_STATE = "Locked";

    // A locked level shows the locked look.
    void Init(const std::string& levelName, Root::LevelData* levelData, int index, Callback onClickCallback,
              Callback onScoreAnimationEnd, Callback onScoreAnimation, float increaseValue, float decreaseValue,
              const std::string& levelNumber, bool onEpisodeChanged) override;
    void SetButton(const std::string& buttonState) override;
    // Unless the bar has played the score already (the state may have played it).
    void PlayButtonScoreAnimation() override;

private:
    // The level was just played, its unlock not yet shown, a star is earned, the summary was seen and
    // the bar has not animated the score yet.
    bool ShouldPlayScore(bool unlockAnimationPlayed) const;
    void PlayScore();
};

}  // namespace Example
