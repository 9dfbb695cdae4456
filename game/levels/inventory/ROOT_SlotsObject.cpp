/*
 * Runs one equipment slot: it shows the worn item, saves it to the profile under the slot's index
 * and opens the inventory popup on a click. A two-handed item occupies two slots that point at
 * each other through ConnectedSlot, so a change to one is carried to the other. Init must come
 * first, because the index, type and click handler used later are set there.
 */
#include "game/levels/inventory/ROOT_SlotsObject.h"

#include "engine/core/find.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/ui/controls/Image.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SlotsObject, engine::Component)

void ROOT_SlotsObject::Init(const std::string& slotType, int index, Root::SlotVisibilityType slotVisibilityType) {
    SlotType = slotType;
    Index = index;
    SlotVisibilityType = slotVisibilityType;
    if (SkinableButton* live = button.get()) {
        // Clearing all listeners lets Init run again without a click firing twice, but it also
        // drops handlers that others added to this button.
        live->onClick.removeAllListeners();
        live->onClick.addListener(this, &ROOT_SlotsObject::OnSlotClicked);
    }
}

void ROOT_SlotsObject::OnSlotClicked() {
    ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    // The check comes before opening, so the player gets a message instead of an empty grid.
    if (!inventory || !inventory->HasItemsOfType(SlotType)) {
        ShowNoItemsOfThatTypePopup(SlotType);
        return;
    }
    if (auto* popup = engine::findObjectOfType<ROOT_PlayerInventoryPopup>()) popup->Open(this);
}

void ROOT_SlotsObject::ShowNoItemsOfThatTypePopup(const std::string& itemType) {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    if (!popup) return;
    popup->Open(nullptr, ROOT_LangManager::Translate("ui_no_such_item_earned_title"), ROOT_LangManager::Translate("ui_no_such_item_earned") + ": " + itemType,
                ROOT_LangManager::Translate("ui_ok"), std::nullopt, true, true, false);
}

// For a two-handed item the first call passes true, finds the other hand, links both slots and
// calls that slot with false. The second call shows and records the same item, then stops at the
// flag; with true it would go looking for another hand in turn.
void ROOT_SlotsObject::EquipSlotWithItem(const std::string& itemName, bool equipConnectedSlot) {
    ShowItem(itemName);
    ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    const bool twoHanded = inventory && inventory->IsItemTwoHanded(itemName);
    if (!twoHanded) {
        // A two-handed item filled both hands before: the other hand is freed.
        if (ROOT_SlotsObject* connected = ConnectedSlot.get()) {
            // The back link is cut first. Otherwise the other slot's UnequipSlot would follow it
            // here and empty the slot that was just filled.
            connected->ConnectedSlot = nullptr;
            connected->UnequipSlot();
        }
        ConnectedSlot = nullptr;
        return;
    }
    if (!equipConnectedSlot) return;
    // The inventory needs no check here, since twoHanded can be true only when it exists.
    ROOT_SlotsPanel* panel = inventory->InventorySlotsPanel();
    ROOT_SlotsObject* other = panel ? panel->GetSlotForSecondHand(SlotVisibilityType) : nullptr;
    if (!other) return;
    ConnectedSlot = other;
    other->ConnectedSlot = this;
    other->EquipSlotWithItem(itemName, false);
}

// Replaces the slot's own item, record and picture but leaves ConnectedSlot alone;
// EquipSlotWithItem settles the link afterwards.
void ROOT_SlotsObject::ShowItem(const std::string& itemName) {
    ItemName = itemName;
    IsEquiped = true;
    RecordItem(Index, itemName);
    ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    if (SkinableButton* live = button.get()) live->SetSkin(ButtonSkinType::BoosterButton);
    ShowIcon(inventory ? inventory->GetItemSprite(itemName) : std::nullopt);
}

void ROOT_SlotsObject::UnequipSlot() {
    IsEquiped = false;
    ItemName.clear();
    ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    ShowIcon(inventory ? inventory->GetDefaultItemSprite(SlotType) : std::nullopt);
    // An empty name overwrites the saved one, so the index keeps an entry in the profile.
    RecordItem(Index, "");
    if (ROOT_SlotsObject* connected = ConnectedSlot.get()) {
        // Cutting the back link ends the recursion: with A and B linked, A empties itself, clears
        // B's link and empties B, which finds no partner to call.
        connected->ConnectedSlot = nullptr;
        connected->UnequipSlot();
    }
    ConnectedSlot = nullptr;
}

// Changes the skin only. Equipping an item later puts the BoosterButton skin over it, and
// unequipping leaves the skin as it is.
void ROOT_SlotsObject::SetLockedImage() {
    if (SkinableButton* live = button.get()) live->SetSkin(ButtonSkinType::levelButtonLocked);
}

void ROOT_SlotsObject::ShowIcon(const std::optional<Sprite>& sprite) {
    SkinableButton* live = button.get();
    if (Image* icon = live ? live->icon.get() : nullptr) icon->setSprite(SkinParts::EngineSprite(sprite));
}

void ROOT_SlotsObject::RecordItem(int index, const std::string& itemName) {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SaveItemToInventory(index, itemName);
}

void ROOT_SlotsObject::fields(engine::Fields& f) { f("button", button); }

}  // namespace Root
