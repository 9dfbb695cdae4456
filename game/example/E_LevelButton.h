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

    void SetButton(const std::string& buttonState) override;

private:
    // The level was just played, its unlock not yet shown, a star is earned, the summary was seen and
    // the bar has not animated the score yet.
    bool ShouldPlayScore(bool unlockAnimationPlayed) const;
    void PlayScore();
};

}  // namespace Example
