#pragma once

#include "game/ui/menus/Menu.h"

namespace Root {

// The map's menu; it takes the focus only once the map manager has registered with the UI manager.
class ROOT_MapMenu : public Menu {
public:
    bool IsReadyToInit() const override;
};

}  // namespace Root
