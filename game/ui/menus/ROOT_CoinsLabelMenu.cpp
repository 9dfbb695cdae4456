#include "game/ui/menus/ROOT_CoinsLabelMenu.h"

#include <string>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ROOT_CoinsLabelMenu, Root::ROOT_BackButtonMenu)

namespace {

uint32_t PremiumAmount() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    ROOT_Resources::ResourcePtr premium;
    if (!slot || !slot->resources || !slot->resources->TryGetFromName("premium_currency", premium) || !premium) return 0;
    return premium->value;
}

}  // namespace

void ROOT_CoinsLabelMenu::fields(engine::Fields& f) {
    ROOT_BackButtonMenu::fields(f);
    f("coinsLabel", coinsLabel);
}

void ROOT_CoinsLabelMenu::UpdateCoinsCountFromSave() {
    if (engine::Text* label = coinsLabel.get()) label->setText(std::to_string(PremiumAmount()));
}

void ROOT_CoinsLabelMenu::Disable(std::function<void()> onFinish) {
    BackActionFinished();
    ROOT_BackButtonMenu::Disable(std::move(onFinish));
}

}  // namespace Root
