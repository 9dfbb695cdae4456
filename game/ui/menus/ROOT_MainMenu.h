#pragma once

#include "engine/core/routine.h"
#include "game/ui/menus/Menu.h"

namespace Root {

// The title screen's menu.
class ROOT_MainMenu : public Menu {
public:
    static constexpr float REFRESH_FADE_SECONDS = 0.25f;

    // Step routine: behind an input transition the curtain covers the menu, its buttons are refreshed
    // and the curtain uncovers it again.
    engine::Routine RefreshWithFade();

protected:
    // What the menu shows on its buttons; nothing in the base.
    virtual void RefreshButtons() {}
};

}  // namespace Root
