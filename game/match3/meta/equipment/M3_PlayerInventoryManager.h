#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/levels/modes/MechanicBases.h"
#include "game/match3/base/M3_SheetData.h"

namespace Root {
class ROOT_SlotsPanel;
}

namespace Match3 {

class M3_InventoryItemsSheet;
class M3_SpellsSheet;

// The match-3 equipment rules the framework's inventory screens ask for: item types and their tabs,
// two-handed and toggable items, the item description; and the InventoryItems rows of everything the
// player has equipped, from which the level builds the spells items grant.
class M3_PlayerInventoryManager : public Mechanics::BasePlayerInventoryManager {
public:
    static inline const std::string WEAPON = "weapon";
    static inline const std::string ARMOR = "armor";
    static inline const std::string ARTEFACT = "artefact";

    engine::Color weaponColor{1, 1, 1, 1};  // tab colours, set in the scene
    engine::Color armorColor{1, 1, 1, 1};
    engine::Color artefactColor{1, 1, 1, 1};
    // The slots panel a match-3 briefing shows, and the item type of each of its slots in order.
    engine::Ptr<Root::ROOT_SlotsPanel> slotsPanelTemplate;
    std::vector<std::string> slotTypes{WEAPON, WEAPON, ARMOR, ARTEFACT};

    void fields(engine::Fields& f) override;

    // The framework's inventory questions.
    bool IsItemTwoHanded(const std::string& itemName) const override;
    // An item granting a spell that is not passive; a spell missing from the Spells sheet is an error.
    bool IsItemToggable(const std::string& itemName) const override;
    bool IsItemTypeToggable(const std::string& itemType) const override;
    std::vector<std::string> GetTabKeys() const override;
    // Opaque black for a key without a tab.
    engine::Color GetTabColor(const std::string& tabKey) const override;
    int GetTabSibilingIndex(const std::string& tabKey) const override;
    // The type of the item's first row; empty for an item missing from the sheet.
    std::string GetItemTypeByItemName(const std::string& itemName) const override;
    // The not-available message for an item the player does not hold; else the match-3 description panel
    // shows the item with its rows.
    void OpenItemDescriptionPanel(const std::string& itemName,
                                  Root::BaseInventoryItemDescriptionPanel* descriptionPanel,
                                  bool isActionButtonsVisible) override;
    // The hand of the slot holding the item (INVISIBLE without one) and the ids its rows toggle, each once.
    std::pair<Root::SlotVisibilityType, std::vector<std::string>> GetToggleItemsForItem(
        const std::string& itemName) const override;
    // No level hands out an item: always false.
    bool TryGetItemToGainOnLevel(const std::string& levelId, std::string& itemToGain,
                                 bool& isCompatible) const override;

    // The item's InventoryItems rows; false for an item missing from the sheet.
    bool TryGetInventoryItemSheetData(const std::string& itemName, std::vector<InventoryItemsSheetData>& rows) const;
    // The rows of every equipped item in slot order, each row once; items missing from the sheet skipped.
    std::vector<InventoryItemsSheetData> GetAllSpellsFromEquipedItems() const;

    // Spends one unit of the item first (all or nothing) and only then earns the price in diamonds;
    // false, and nothing earned, when the player no longer holds the item.
    bool DisenchantItem(const std::string& itemId, uint32_t price);

    // The sheets the answers come from: the mode's loaded config spreadsheet; none before it is read.
    static const M3_InventoryItemsSheet* ItemsSheet();
    static const M3_SpellsSheet* SpellsSheet();

    // Puts the slots panel among the briefing's extra panels of a match-3 level.
    void ShowSlotsPanel(const std::string& levelID);

protected:
    void start() override;

private:
    void OnBriefingPopupOpen(const std::string& levelID) { ShowSlotsPanel(levelID); }

    engine::Subscription _briefingOpen;
};

}  // namespace Match3
