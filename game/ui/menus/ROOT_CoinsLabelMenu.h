#pragma once

#include <functional>

#include "engine/core/object.h"
#include "game/ui/menus/ROOT_BackButtonMenu.h"

namespace engine {
class Text;
}

namespace Root {

// A back-button menu showing the player's premium currency; disabling it ends a running back action.
class ROOT_CoinsLabelMenu : public ROOT_BackButtonMenu {
public:
    engine::Ptr<engine::Text> coinsLabel;

    void fields(engine::Fields& f) override;

    // The label shows the selected slot's "premium_currency" amount, 0 when it has none.
    void UpdateCoinsCountFromSave();
    void Disable(std::function<void()> onFinish) override;
};

}  // namespace Root
