/*
 * Answers inventory questions by joining four sources: the resources manager for items and their
 * values, the player profile for equipped names, the briefing's panels for live slots, and the
 * current mode's rules for item types. Apart from the chosen mode it stores no state, so each
 * answer is worked out afresh from those sources. Type-dependent calls go through ItemTypeOf,
 * which needs a mode set beforehand; without one, types come back empty and equipping does
 * nothing. Null managers end in an empty, false or null answer, except that an item counts as
 * compatible when the tag lookup fails.
 */
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/text.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/modes/IPlayerInventoryManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/StringExtension.h"
#include "game/levels/inventory/ROOT_PlayerInventoryPopup.h"
#include "game/levels/inventory/ROOT_SlotsPanel.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PlayerInventoryManager, engine::Component)

namespace {

bool IsBlank(const std::string& text) { return engine::trim(text).empty(); }

bool TryGetTagged(const std::string& tag, std::vector<ROOT_Resources::ResourcePtr>& items) {
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    return resources && resources->TryGetResourcesByTag(tag, items);
}

}  // namespace

// The typeid comparison accepts the exact class only: a panel derived from ROOT_SlotsPanel is
// passed over, which a dynamic_cast would not do. Dead panel pointers are skipped before typeid
// looks at them.
ROOT_SlotsPanel* ROOT_PlayerInventoryManager::InventorySlotsPanel() const {
    ROOT_BriefingManager* briefing = Managers::BriefingManager();
    if (!briefing) return nullptr;
    for (const auto& panel : briefing->CurrentExternalPanels()) {
        if (ExternalPanel* live = panel.get(); live && typeid(*live) == typeid(ROOT_SlotsPanel)) {
            return static_cast<ROOT_SlotsPanel*>(live);
        }
    }
    return nullptr;
}

std::vector<std::string> ROOT_PlayerInventoryManager::GetAvaiableSlotsForCharacter() const {
    std::vector<std::string> types;
    const ROOT_SlotsPanel* panel = InventorySlotsPanel();
    if (!panel) return types;
    for (const engine::Ptr<ROOT_SlotsObject>& slot : panel->slotButtons) {
        const ROOT_SlotsObject* live = slot.get();
        // A slot hidden by its own active flag offers no type, so the popup hides the tab of a
        // type whose slots are all hidden.
        if (!live || !live->gameObject().activeSelf() || IsBlank(live->SlotType)) continue;
        // Duplicates are matched with case: two slots of "ring" give one entry, while "ring" and
        // "Ring" would give two.
        if (std::ranges::find(types, live->SlotType) == types.end()) types.push_back(live->SlotType);
    }
    return types;
}

// True means that the tag is known, not that something was earned: a type whose items all have the
// value 0 returns true with an empty list. Callers that need at least one item must look at the
// list, as HasItemsOfType does.
bool ROOT_PlayerInventoryManager::TryGetEarnedItems(const std::string& itemType, std::vector<ResourcePtr>& items) const {
    if (!TryGetAllItemsOfType(itemType, items)) return false;
    std::erase_if(items, [](const ResourcePtr& item) { return item->value == 0; });
    return true;
}

bool ROOT_PlayerInventoryManager::TryGetAllItemsOfType(const std::string& itemType,
                                                       std::vector<ResourcePtr>& items) const {
    return TryGetTagged(engine::toLower(itemType), items);
}

bool ROOT_PlayerInventoryManager::HasItemOfName(const std::string& itemName) const {
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    ResourcePtr item;
    return resources && resources->TryGetResourceByName(itemName, item) && item->value != 0;
}

bool ROOT_PlayerInventoryManager::HasItemsOfType(const std::string& itemType) const {
    std::vector<ResourcePtr> items;
    if (!TryGetEarnedItems(itemType, items)) return false;
    return std::ranges::any_of(items, [&](const ResourcePtr& item) { return item->HasTag(itemType); });
}

// The value is set, not raised, so an item that already stood at 3 also ends at 1. Types with an
// unknown tag are skipped and the rest still unlock.
void ROOT_PlayerInventoryManager::UnlockAllItems(const std::vector<std::string>& slots) {
    for (const std::string& type : slots) {
        std::vector<ResourcePtr> items;
        if (!TryGetAllItemsOfType(type, items)) continue;
        for (const ResourcePtr& item : items) item->value = 1;
    }
}

// An emptied slot is recorded under an empty name rather than removed, so the list can hold empty
// strings and its size is not the number of items worn.
std::vector<std::string> ROOT_PlayerInventoryManager::GetEquipedItemsIds() const {
    std::vector<std::string> ids;
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return ids;
    for (const auto& [index, itemName] : profile->GetAllEquipedItems()) ids.push_back(itemName);
    return ids;
}

bool ROOT_PlayerInventoryManager::IsItemEquiped(const std::string& itemName) const {
    const std::vector<std::string> ids = GetEquipedItemsIds();
    return std::ranges::find(ids, itemName) != ids.end();
}

// The slot open in the inventory popup wins when its type matches exactly, even if it already
// holds something, which is then replaced. Otherwise an empty slot of the type is needed, and
// without one nothing changes. Both paths pass true so that a two-handed item also fills the
// second hand.
void ROOT_PlayerInventoryManager::EquipItemToProperSlot(const std::string& itemName) {
    const std::string type = ItemTypeOf(itemName);
    if (IsBlank(type)) return;
    auto* popup = engine::findObjectOfType<ROOT_PlayerInventoryPopup>();
    if (ROOT_SlotsObject* current = popup ? popup->CurrentSlot() : nullptr; current && current->SlotType == type) {
        current->EquipSlotWithItem(itemName, true);
        return;
    }
    ROOT_SlotsPanel* panel = InventorySlotsPanel();
    if (ROOT_SlotsObject* empty = panel ? panel->GetFirstEmptySlotByType(type) : nullptr) {
        empty->EquipSlotWithItem(itemName, true);
    }
}

// Without a mode every item counts as one-handed, so equipping it fills a single slot.
bool ROOT_PlayerInventoryManager::IsItemTwoHanded(const std::string& itemName) const {
    const Mechanics::IPlayerInventoryManager* inventory = ModeInventory();
    return inventory && inventory->IsItemTwoHanded(itemName);
}

bool ROOT_PlayerInventoryManager::IsItemCompatible(const std::string& itemName) const {
    std::vector<ResourcePtr> incompatible;
    // An unknown tag means that no item is marked incompatible, hence true rather than a failure.
    if (!TryGetTagged(INCOMPATIBLE_ITEM_TAG, incompatible)) return true;
    return std::ranges::none_of(incompatible,
                                [&](const ResourcePtr& item) { return item->name == itemName && item->value != 0; });
}

// The type "hat" with the name "red_cap" gives "InventoryItems/Hat/red_cap"; a blank type drops
// the middle folder instead of leaving a double slash.
std::string ROOT_PlayerInventoryManager::GetItemSpritePath(const std::string& itemType, const std::string& itemName) {
    if (IsBlank(itemType)) return INVENTORY_ITEMS_PATH + "/" + itemName;
    return INVENTORY_ITEMS_PATH + "/" + StringExtension::ToFirstUppercase(itemType) + "/" + itemName;
}

std::optional<Sprite> ROOT_PlayerInventoryManager::GetItemSprite(const std::string& itemName) const {
    const std::string type = ItemTypeOf(itemName);
    // A blank type skips the load, because the path would otherwise fall back to the root items
    // folder. Both a missing type and a failed load reach the error below.
    std::optional<Sprite> sprite = IsBlank(type) ? std::nullopt : Sprite::Load(GetItemSpritePath(type, itemName));
    if (!sprite) ROOT_DebugManager::Error("Couldn't retrieve item " + itemName + " sprite. Check if name is correct.");
    return sprite;
}

std::optional<Sprite> ROOT_PlayerInventoryManager::GetDefaultItemSprite(const std::string& itemType) const {
    return Sprite::Load(GetItemSpritePath(itemType, DEFAULT_ITEM_SPRITE));
}

// Looked up on each call rather than cached, so a change of mode takes effect at once. Callers
// must handle null, which also covers a mode without an inventory.
Mechanics::IPlayerInventoryManager* ROOT_PlayerInventoryManager::ModeInventory() const {
    if (_currentMechanicsEnum == Mechanics::MechanicsEnum::NONE) return nullptr;
    Mechanics::MechanicsModel* mode = Mechanics::MechanicsConnector::GetMechanicsModel(_currentMechanicsEnum);
    return mode ? mode->PlayerInventoryManager() : nullptr;
}

std::string ROOT_PlayerInventoryManager::ItemTypeOf(const std::string& itemName) const {
    const Mechanics::IPlayerInventoryManager* inventory = ModeInventory();
    return inventory ? inventory->GetItemTypeByItemName(itemName) : std::string();
}

ROOT_PlayerInventoryManager* Managers::PlayerInventoryManager() {
    return Managers::Lookup<ROOT_PlayerInventoryManager>();
}

}  // namespace Root
