#pragma once

#include "game/ui/ROOT_View.h"

namespace Root {

// The title screen's full-screen view. So far: its Play button, which asks the game stack to move on.
class ROOT_MainMenuView : public ROOT_View {
public:
    void OnPlayButton();
};

}  // namespace Root
