/*
 * Shows the earned items for one equipment slot, with tabs supplied by the current mode. Opening
 * sets the view and the current slot, rebuilds the tabs, and then lets the base class open the
 * first page, which reads that slot's type. Tab clicks and the first page share OpenTabByType,
 * which tints the grid and refills it through InitCategory. The mode is fetched anew for each
 * operation, and without one there are no tabs or descriptions.
 */
#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IPlayerInventoryManager.h"
#include "game/data/sheets/StringExtension.h"
#include "game/levels/inventory/BaseInventoryItemDescriptionPanel.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PlayerInventoryPopup, Root::ROOT_BaseSlotsPopup)

namespace {

Mechanics::IPlayerInventoryManager* InventoryPopupModeInventory() {
    const ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    return inventory ? inventory->ModeInventory() : nullptr;
}

}  // namespace

void ROOT_PlayerInventoryPopup::fields(engine::Fields& f) {
    ROOT_BaseSlotsPopup::fields(f);
    f("unequipButton", unequipButton)("inventoryItemDescriptionPanel", inventoryItemDescriptionPanel);
}

void ROOT_PlayerInventoryPopup::start() {
    ROOT_BaseSlotsPopup::start();
    // Removing the listener before adding it keeps a single registration if start runs again; two
    // would unequip and close twice per click.
    if (SkinableButton* unequip = unequipButton.get()) {
        unequip->onClick.removeListener(this, &ROOT_PlayerInventoryPopup::OnUnequipButtonClick);
        unequip->onClick.addListener(this, &ROOT_PlayerInventoryPopup::OnUnequipButtonClick);
    }
}

// The order matters. The view is set first because new tabs join the current view's navigation,
// and the slot is stored before the base Open because InitFirstPage asks for its type. Old tabs
// are cleared first, or each opening would add another set.
void ROOT_PlayerInventoryPopup::Open(ROOT_SlotsObject* slotsObject) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    _currentSlot = slotsObject;
    if (SkinableButton* unequip = unequipButton.get()) unequip->setInteractable(slotsObject && slotsObject->IsEquiped);
    ClearTabButtons();
    SetTabButtons();
    ROOT_BaseSlotsPopup::Open();
}

void ROOT_PlayerInventoryPopup::SetTabButtons() {
    Mechanics::IPlayerInventoryManager* mode = InventoryPopupModeInventory();
    if (!mode) return;
    const std::vector<std::string> keys = mode->GetTabKeys();
    CreateTabsByKeys(keys);
    for (const std::string& key : keys) {
        // The callback holds an engine pointer that is tested on click, in case the popup is gone
        // by then, and its own copy of the key, since the list of keys ends with this method.
        SetTabButtonActionByKey(key, [self = engine::Ptr<ROOT_PlayerInventoryPopup>(this), key] {
            if (self) self->OpenTabByType(key);
        });
        SetTabButtonColorByKey(key, mode->GetTabColor(key));
        SetTabButtonNameByKey(key, StringExtension::ToFirstUppercase(key));
    }
    SetTabsVisibility();
}

void ROOT_PlayerInventoryPopup::SetTabsVisibility() {
    const ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    const std::vector<std::string> available =
        inventory ? inventory->GetAvaiableSlotsForCharacter() : std::vector<std::string>();
    for (const auto& [key, tab] : tabButtons) {
        if (!tab) continue;
        // Slot types and tab keys are compared without regard to case, so a slot "Hat" matches the
        // tab "hat".
        const bool hasSlot = std::ranges::any_of(available, [&](const std::string& slot) {
            return engine::equalsIgnoreCase(slot, key);
        });
        // With no inventory the list is empty and hasSlot is false, so the right-hand side never
        // runs on a null pointer. A hidden tab stays in tabButtons and can be shown again by a
        // later call.
        tab->gameObject().setActive(hasSlot && inventory->HasItemsOfType(key));
    }
}

void ROOT_PlayerInventoryPopup::InitFirstPage() { OpenTabByType(CurrentSlotType()); }

// The tab's colour is the mode's: a skin may restyle the button itself. Without a tab of the slot's type
// the grid keeps its colour and still lists the slot's items.
void ROOT_PlayerInventoryPopup::OpenTabByType(const std::string& itemType) {
    const Mechanics::IPlayerInventoryManager* mode = InventoryPopupModeInventory();
    if (mode && TabButton(itemType)) SetBackgroundColor(mode->GetTabColor(itemType));
    InitCategory(itemType);
}

void ROOT_PlayerInventoryPopup::InitCategory(const std::string& itemType) {
    // Clearing comes before the checks, so an unknown type leaves an empty grid instead of the
    // previous tab's cells.
    ClearUISlots();
    const ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    std::vector<ROOT_Resources::ResourcePtr> items;
    if (!inventory || !inventory->TryGetEarnedItems(itemType, items)) return;
    // The skin passed here applies to empty cells only; filled ones get the base class's filled
    // background.
    for (const ROOT_Resources::ResourcePtr& item : items) CreateUISlot(item, ImageSkinType::SuitcaseSlotEmptyRarity);
}

void ROOT_PlayerInventoryPopup::OpenItemDescriptionPanel(const std::string& itemName, bool isActionButtonsVisible) {
    if (Mechanics::IPlayerInventoryManager* mode = InventoryPopupModeInventory()) {
        mode->OpenItemDescriptionPanel(itemName, inventoryItemDescriptionPanel.get(), isActionButtonsVisible);
    }
}

// The slot is emptied while the popup is still open, then the popup closes even if the slot no
// longer exists.
void ROOT_PlayerInventoryPopup::OnUnequipButtonClick() {
    if (ROOT_SlotsObject* slot = CurrentSlot()) slot->UnequipSlot();
    Close();
}

// Null when the UI manager holds no popup or one of another class, so callers test the result.
ROOT_PlayerInventoryPopup* ROOT_UIManager::PlayerInventoryPopup() const {
    return dynamic_cast<ROOT_PlayerInventoryPopup*>(playerInventoryPopup.get());
}

}  // namespace Root
