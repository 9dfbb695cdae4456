/*
 * Writes the premium currency amount into a label and reopens the back button when the menu is
 * disabled. A missing resources manager shows as 0, a missing label is skipped.
 */
#include "game/ui/menus/ROOT_CoinsLabelMenu.h"

#include <string>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ROOT_CoinsLabelMenu, Root::ROOT_BackButtonMenu)

void ROOT_CoinsLabelMenu::fields(engine::Fields& f) {
    ROOT_BackButtonMenu::fields(f);
    f("coinsCount", coinsCount);
}

void ROOT_CoinsLabelMenu::UpdateCoinsCountFromSave() {
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    UpdateCoinsCount(resources ? resources->GetResourceValueByName("premium_currency", 0) : 0);
}

void ROOT_CoinsLabelMenu::UpdateCoinsCount(std::uint32_t count) {
    if (engine::Text* label = coinsCount.get()) label->setText(std::to_string(count));
}

void ROOT_CoinsLabelMenu::Disable(std::function<void()> onFinish) {
    ROOT_BackButtonMenu::Disable(std::move(onFinish));
    // Cleared after the base call, which runs onFinish: a click made from that callback is still
    // ignored.
    _duringBackAction = false;
}

}  // namespace Root
