#pragma once

#include "game/ui/menus/ROOT_CoinsLabelMenu.h"

namespace Root {

// The story-achievements screen's menu: the premium currency and a back button that leaves the screen.
class StoryAchievementsMenu : public ROOT_CoinsLabelMenu {
public:
    // The back button's handling, then the coins label shows the current premium currency.
    void Init() override;

protected:
    // Pops the screen's game state behind a short fade.
    void OnBackButtonClick() override;
};

}  // namespace Root
