#pragma once

#include "game/ui/menus/Menu.h"

namespace Root {

// The map's menu; it takes the focus only once the map manager has registered with the UI manager, and
// shows the premium currency's counter while it is up.
class ROOT_MapMenu : public Menu {
public:
    bool IsReadyToInit() const override;
    void Enable() override;
};

}  // namespace Root
