#pragma once

#include <cstdint>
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
    engine::Ptr<engine::Text> coinsCount;

    void fields(engine::Fields& f) override;

    // The resources manager's "premium_currency" amount, 0 without one.
    void UpdateCoinsCountFromSave();
    // The label shows the count in decimal.
    void UpdateCoinsCount(std::uint32_t count);
    void Disable(std::function<void()> onFinish) override;
};

}  // namespace Root
