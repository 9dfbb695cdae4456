#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/data/modes/SlotVisibilityType.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

// One equipment slot button of the slots panel: shows the equipped item, fills and frees the other hand
// for two-handed items, and records what it holds in the selected save slot.
class ROOT_SlotsObject : public engine::Component {
public:
    // Takes the slot's type, index and hand, and makes a click open the inventory for it.
    void Init(const std::string& slotType, int index, Root::SlotVisibilityType slotVisibilityType);
    // The inventory popup for this slot when the player has items of its type, else the no-items popup.
    void OnSlotClicked();
    void ShowNoItemsOfThatTypePopup(const std::string& itemType);
    // Equips the item here; a two-handed one also fills the other hand when equipConnectedSlot, and a
    // one-handed one frees the hand a two-handed item shared with this slot.
    void EquipSlotWithItem(const std::string& itemName, bool equipConnectedSlot);
    // Empties this slot and the slot it shares a two-handed item with.
    void UnequipSlot();
    void SetLockedImage();

    void fields(engine::Fields& f) override;

    engine::Ptr<SkinableButton> button;  // set in the scene data; its icon shows the item
    std::string SlotType;                // the item type the slot takes
    std::string ItemName;                // empty when nothing is equipped
    bool IsEquiped = false;
    int Index = 0;  // position on the panel; the key of the slot's equipped item in the save
    Root::SlotVisibilityType SlotVisibilityType = Root::SlotVisibilityType::INVISIBLE;
    engine::Ptr<ROOT_SlotsObject> ConnectedSlot;  // the other hand while a two-handed item fills both

private:
    // Steps shared by both hands: the item, its record in the save and the button's look.
    void ShowItem(const std::string& itemName);
    // The button's icon image shows the sprite (none shows no picture).
    void ShowIcon(const std::optional<Sprite>& sprite);
    static void RecordItem(int index, const std::string& itemName);
};

}  // namespace Root
