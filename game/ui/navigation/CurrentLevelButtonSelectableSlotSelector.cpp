/*
 * Chooses the slot a map's selection starts on by asking the navbar for the current level's button
 * and finding the slot that carries it. The selector only creates the getter, which holds no state
 * and looks everything up again on each call.
 */
#include "game/ui/navigation/CurrentLevelButtonSelectableSlotSelector.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/selectable.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/SelectableMap.h"
#include "game/ui/navigation/SelectableSlot.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Root {

ENGINE_REGISTER(Root, CurrentLevelButtonSelectableSlotSelector, SelectableSlotSelector)

namespace {

engine::Component* CurrentLevelButton() {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr;
    // Null when the UI manager or navbar is absent; GetSlot hands that null on to
    // LastSlotCarrying.
    return navbar ? navbar->GetLevelButton(PlayersCurrentLevel()) : nullptr;
}

// A level button is unlocked while its object is active and its control interactable.
bool CarriesUnlockedLevelButton(const SelectableSlot& slot) {
    const auto* button = slot.getComponent<ROOT_LevelButton>();
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    const auto* control = button->getComponent<engine::Selectable>();
    return control && control->interactable();
}

}  // namespace

SelectableSlot* CurrentLevelButtonSelectableSlotGetter::GetSlot(const SelectableMap& map) const {
    if (SelectableSlot* current = LastSlotCarrying(map, CurrentLevelButton())) return current;
    // Also reached when the button exists but no slot of this map carries it. The order of
    // map.slots decides: with slot 0 locked and slots 1 and 2 unlocked, slot 1 wins.
    for (const auto& slot : map.slots) {
        if (slot && CarriesUnlockedLevelButton(*slot)) return slot.get();
    }
    return nullptr;
}

std::unique_ptr<ISelectableSlotGetter> CurrentLevelButtonSelectableSlotSelector::GetSlotGetter() const {
    return std::make_unique<CurrentLevelButtonSelectableSlotGetter>();
}

}  // namespace Root
