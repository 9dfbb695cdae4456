/*
 * Fills the row of equipment buttons from a list of item types and answers lookups over it. Init
 * works in two passes over slotButtons: the first gives every used button its type, index and
 * hand, the second equips, empties or locks it from the inventory and the profile. Slots find
 * their partner hand by these settings, so no slot is equipped before all are set up. The lookups
 * share one scan in panel order, and onDestroy takes the buttons out of the input view.
 */
#include "game/levels/inventory/ROOT_SlotsPanel.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IPlayerInventoryManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SlotsPanel, Root::ExternalPanel)

namespace {

// Handles that are empty or whose slot is gone are skipped, so a predicate can take a plain
// reference. Whether the button is active isn't checked: a hidden one can match too.
template <class Predicate>
ROOT_SlotsObject* FirstSlot(const std::vector<engine::Ptr<ROOT_SlotsObject>>& slots, Predicate predicate) {
    for (const auto& slot : slots) {
        if (ROOT_SlotsObject* live = slot.get(); live && predicate(*live)) return live;
    }
    return nullptr;
}

// Null for a key without a mechanic, for a mechanic without a model and for a model without an
// inventory manager. Init then gives every slot the hand INVISIBLE.
const Mechanics::IPlayerInventoryManager* SlotsPanelModeInventory(const std::string& mechanicsKey) {
    const Mechanics::MechanicsEnum type = Mechanics::MechanicsConnector::GetMechanicType(mechanicsKey);
    if (type == Mechanics::MechanicsEnum::NONE) return nullptr;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(type);
    return model ? model->PlayerInventoryManager() : nullptr;
}

}  // namespace

void ROOT_SlotsPanel::Init(const std::vector<std::string>& slotData, const std::string& mechanicsKey) {
    // Hiding all buttons first clears leftovers of a longer earlier setup: after five entries and
    // then three, the last two stay hidden.
    for (const auto& slot : slotButtons) {
        if (ROOT_SlotsObject* live = slot.get()) live->gameObject().setActive(false);
    }
    const Mechanics::IPlayerInventoryManager* mode = SlotsPanelModeInventory(mechanicsKey);
    // The shorter list decides: four entries on six buttons set up four, six entries on four
    // buttons drop the last two.
    const size_t count = std::min(slotData.size(), slotButtons.size());
    // Only the hands given in this pass count: a panel set up again must not keep its last right hand.
    bool rightHandGiven = false;
    for (size_t i = 0; i < count; ++i) {
        ROOT_SlotsObject* slot = slotButtons[i].get();
        // An empty handle uses up its entry instead of passing it to the next button, so index i
        // keeps meaning the same saved slot.
        if (!slot) continue;
        SlotVisibilityType hand = SlotVisibilityType::INVISIBLE;
        if (mode && mode->IsItemTypeToggable(slotData[i])) {
            // If the first and third of three types are toggable, the hands come out as
            // RIGHT_HAND, INVISIBLE, LEFT_HAND. A further toggable type would be LEFT_HAND as
            // well.
            hand = rightHandGiven ? SlotVisibilityType::LEFT_HAND : SlotVisibilityType::RIGHT_HAND;
            rightHandGiven = true;
        }
        // A link kept from an earlier setup would let this slot empty a hand it no longer shares
        // an item with.
        slot->ConnectedSlot = nullptr;
        slot->Init(slotData[i], static_cast<int>(i), hand);
        slot->gameObject().setActive(true);
    }
    const ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    for (size_t i = 0; i < count; ++i) {
        ROOT_SlotsObject* slot = slotButtons[i].get();
        if (!slot) continue;
        // Without an inventory manager every slot is shown locked, and the saved item isn't looked
        // up.
        if (!inventory || !inventory->HasItemsOfType(slot->SlotType)) {
            slot->SetLockedImage();
            continue;
        }
        // Read slot by slot inside the loop, because equipping an earlier two-handed item can
        // already have changed this slot's record.
        const std::optional<std::string> saved = profile ? profile->GetEquipedItemForSlot(slot->Index) : std::nullopt;
        // A saved name made only of blanks counts as nothing equipped.
        if (saved && !engine::trim(*saved).empty()) slot->EquipSlotWithItem(*saved, true);
        else slot->UnequipSlot();
    }
}

std::vector<ROOT_SlotsObject*> ROOT_SlotsPanel::EquipedSlots() const {
    std::vector<ROOT_SlotsObject*> equipped;
    for (const auto& slot : slotButtons) {
        if (ROOT_SlotsObject* live = slot.get(); live && live->IsEquiped) equipped.push_back(live);
    }
    return equipped;
}

// An empty name finds the first slot that holds nothing, since ItemName is empty there.
ROOT_SlotsObject* ROOT_SlotsPanel::GetSlotByItemName(const std::string& itemName) const {
    return FirstSlot(slotButtons, [&](const ROOT_SlotsObject& slot) { return slot.ItemName == itemName; });
}

ROOT_SlotsObject* ROOT_SlotsPanel::GetFirstSlotByType(const std::string& itemType) const {
    return FirstSlot(slotButtons, [&](const ROOT_SlotsObject& slot) { return slot.SlotType == itemType; });
}

ROOT_SlotsObject* ROOT_SlotsPanel::GetFirstEmptySlotByType(const std::string& itemType) const {
    return FirstSlot(slotButtons,
                     [&](const ROOT_SlotsObject& slot) { return slot.SlotType == itemType && !slot.IsEquiped; });
}

// RIGHT_HAND finds the first LEFT_HAND slot and the other way round; INVISIBLE finds the first
// slot of either hand. With a single hand on the panel, asking for its partner gives null.
ROOT_SlotsObject* ROOT_SlotsPanel::GetSlotForSecondHand(SlotVisibilityType visibilityType) const {
    return FirstSlot(slotButtons, [&](const ROOT_SlotsObject& slot) {
        return slot.SlotVisibilityType != SlotVisibilityType::INVISIBLE && slot.SlotVisibilityType != visibilityType;
    });
}

void ROOT_SlotsPanel::onDestroy() {
    const ROOT_InputManager* input = Managers::InputManager();
    InputView* view = input ? input->CurrentView() : nullptr;
    if (!view) return;
    for (const auto& slot : slotButtons) {
        const ROOT_SlotsObject* live = slot.get();
        SkinableButton* button = live ? live->button.get() : nullptr;
        if (SelectableObject* selectable = button ? button->getComponent<SelectableObject>() : nullptr) {
            view->RemoveSlotFromView(selectable);
        }
    }
}

void ROOT_SlotsPanel::fields(engine::Fields& f) { f("slotButtons", slotButtons)("SelectedSlot", SelectedSlot); }

}  // namespace Root
