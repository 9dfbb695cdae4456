#pragma once

#include "game/ui/menus/ROOT_CoinsLabelMenu.h"

namespace Root {

// The collectibles screen's menu; its back button is the back key.
class CollectiblesMenu : public ROOT_CoinsLabelMenu {
protected:
    void OnBackButtonClick() override;
};

}  // namespace Root
