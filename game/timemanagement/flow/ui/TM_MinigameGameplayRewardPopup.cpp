/*
 * Shows the reward popup for a fixed time and then closes it. Open works out the label's starting
 * amount from the resource manager, writes it, and starts a routine that fires the coin triggers,
 * waits and calls Close.
 */
#include "game/timemanagement/flow/ui/TM_MinigameGameplayRewardPopup.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_MinigameGameplayRewardPopup, Root::ROOT_Popup)

namespace {

constexpr float kCoinsShowTime = 1.75f;

// The amount held before the reward; never below 0.
uint32_t AmountBefore(uint32_t earned) {
    // The reward is subtracted from the current value, so it must already be credited when this
    // runs. With 25 held and 3 earned the result is 22.
    const Root::ROOT_ResourcesManager* resources = Root::Managers::ResourcesManager();
    Root::ROOT_ResourcesManager::ResourcePtr premium;
    if (!resources || !resources->TryGetResourceByName("premium_currency", premium) || !premium) return 0;
    // The comparison guards the unsigned subtraction: 2 held and 3 earned gives 0 instead of
    // wrapping round.
    return premium->value > earned ? premium->value - earned : 0;
}

}  // namespace

void TM_MinigameGameplayRewardPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("coinsLabel", coinsLabel);
}

void TM_MinigameGameplayRewardPopup::Open(uint32_t premiumCurrencyEarned, uint32_t starsReached) {
    ROOT_Popup::Open();
    _premiumCurrencyCountOnLabel = AmountBefore(premiumCurrencyEarned);
    if (engine::Text* label = coinsLabel.get()) label->setText(std::to_string(_premiumCurrencyCountOnLabel));
    // The cap keeps the routine's index inside AnimationNames, so a count of 5 plays three coins.
    startRoutine(ShowPremiumCurrencyAnimation(std::min<uint32_t>(starsReached, AnimationNames.size())));
}

engine::Routine TM_MinigameGameplayRewardPopup::ShowPremiumCurrencyAnimation(uint32_t stars) {
    if (stars == 0) {
        Close();
        co_return;
    }
    if (engine::Animator* coins = AnimationStateMachine()) {
        for (uint32_t i = 0; i < stars; ++i) coins->setTrigger(AnimationNames[i]);
    }
    // This wait also runs when no animator was found, so the popup closes either way.
    co_await engine::WaitRealSeconds{kCoinsShowTime};
    Close();
}

}  // namespace TimeManagement
