#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/ROOT_Resources.h"
#include "game/data/modes/MechanicsEnum.h"

namespace Mechanics {
class IPlayerInventoryManager;
}

namespace Root {

class ROOT_SlotsPanel;

// Answers the inventory questions: items are resources tagged with their item type in lower case, and
// an item is earned while its value is not 0. What an item's type is and whether it is two-handed come
// from the current game mode's inventory.
class ROOT_PlayerInventoryManager : public engine::Component {
public:
    using ResourcePtr = ROOT_Resources::ResourcePtr;

    static inline const std::string LEFT_HANDED_ITEM_POSTFIX = "_l";
    static inline const std::string RIGHT_HANDED_ITEM_POSTFIX = "_r";
    static inline const std::string INVENTORY_ITEMS_PATH = "InventoryItems";
    static inline const std::string DEFAULT_ITEM_SPRITE = "empty_slot";
    static inline const std::string INCOMPATIBLE_ITEM_TAG = "incompatible";

    // The mode whose inventory rules apply; preparing a level's briefing sets it.
    Mechanics::MechanicsEnum CurrentMechanicsEnum() const { return _currentMechanicsEnum; }
    void SetCurrentMechanicsEnum(Mechanics::MechanicsEnum value) { _currentMechanicsEnum = value; }

    // The first of the briefing's extra panels that is exactly a slots panel; none without one.
    ROOT_SlotsPanel* InventorySlotsPanel() const;
    // The item types of the slots panel's shown slots, each once in panel order; none without a panel.
    std::vector<std::string> GetAvaiableSlotsForCharacter() const;
    // The current mode's inventory rules; none while no mode is chosen or the mode has none.
    Mechanics::IPlayerInventoryManager* ModeInventory() const;

    // The earned items of the type (looked up in lower case); false and no list when the tag is unknown.
    bool TryGetEarnedItems(const std::string& itemType, std::vector<ResourcePtr>& items) const;
    // The same with unearned items included.
    bool TryGetAllItemsOfType(const std::string& itemType, std::vector<ResourcePtr>& items) const;
    bool HasItemOfName(const std::string& itemName) const;
    // Earned items carrying the type exactly as given, so it must be given in lower case.
    bool HasItemsOfType(const std::string& itemType) const;
    // Every item of each type gets the value 1, directly: no event, no save.
    void UnlockAllItems(const std::vector<std::string>& slots);

    // Every name recorded for a slot of the selected save slot, empty ones included.
    std::vector<std::string> GetEquipedItemsIds() const;
    bool IsItemEquiped(const std::string& itemName) const;
    // Into the inventory popup's slot when it takes the type, else into the panel's first empty slot of it.
    void EquipItemToProperSlot(const std::string& itemName);
    bool IsItemTwoHanded(const std::string& itemName) const;
    // False only for an earned item tagged "incompatible".
    bool IsItemCompatible(const std::string& itemName) const;

    // "InventoryItems/<Type>/<name>" with the type capitalised; "InventoryItems/<name>" for a blank type.
    static std::string GetItemSpritePath(const std::string& itemType, const std::string& itemName);
    // None, with a logged error, when the item has no type or no sprite.
    std::optional<Sprite> GetItemSprite(const std::string& itemName) const;
    // The type's "empty_slot" sprite; none when missing.
    std::optional<Sprite> GetDefaultItemSprite(const std::string& itemType) const;

private:
    std::string ItemTypeOf(const std::string& itemName) const;

    Mechanics::MechanicsEnum _currentMechanicsEnum = Mechanics::MechanicsEnum::NONE;
};

}  // namespace Root
