#pragma once

#include <array>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Text;
}

namespace TimeManagement {

// The short reward popup after a minigame played inside a level: one coin animation per star reached,
// counting up from the amount held before the reward. The player cannot close it; it closes itself.
class TM_MinigameGameplayRewardPopup : public Root::ROOT_Popup {
public:
    static constexpr std::array<const char*, 3> AnimationNames{"CollectCoin1", "CollectCoin2", "CollectCoin3"};

    engine::Ptr<engine::Text> coinsLabel;

    void fields(engine::Fields& f) override;
    bool Interactive() const override { return false; }
    bool TryHandlingEscape() override { return false; }

    void Open(uint32_t premiumCurrencyEarned, uint32_t starsReached);
    uint32_t PremiumCurrencyCountOnLabel() const { return _premiumCurrencyCountOnLabel; }

private:
    engine::Routine ShowPremiumCurrencyAnimation(uint32_t stars);

    uint32_t _premiumCurrencyCountOnLabel = 0;
};

}  // namespace TimeManagement
