#pragma once

#include "game/ui/manager/ROOT_UIConfig.h"

namespace Root {

// A location scene's own interface look. Once its scene's objects exist it initialises itself as the
// location skin, whose records skinnable controls prefer to the game skin's.
class UILocationConfig : public ROOT_UIConfig {
protected:
    void start() override { Init(); }
    void InstallSkin() override;
};

}  // namespace Root
