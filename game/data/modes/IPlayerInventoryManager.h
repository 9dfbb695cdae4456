#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "game/data/modes/SlotVisibilityType.h"

namespace Root {
class BaseInventoryItemDescriptionPanel;
}

namespace Mechanics {

// A mode's inventory rules as the framework's inventory, its screens and the timeline's spawning see them.
class IPlayerInventoryManager {
public:
    virtual ~IPlayerInventoryManager() = default;

    // Whether any sheet row marks the item two-handed; false for an unknown item.
    virtual bool IsItemTwoHanded(const std::string& itemName) const = 0;
    virtual bool IsItemToggable(const std::string& itemName) const = 0;
    // Items of the type can be held in either hand.
    virtual bool IsItemTypeToggable(const std::string& itemType) const = 0;
    virtual std::vector<std::string> GetTabKeys() const = 0;
    virtual engine::Color GetTabColor(const std::string& tabKey) const = 0;
    virtual int GetTabSibilingIndex(const std::string& tabKey) const = 0;
    // The item's type as the mode's sheet writes it; empty for an unknown item.
    virtual std::string GetItemTypeByItemName(const std::string& itemName) const = 0;
    virtual void OpenItemDescriptionPanel(const std::string& itemName,
                                          Root::BaseInventoryItemDescriptionPanel* descriptionPanel,
                                          bool isActionButtonsVisible) = 0;
    // The visibility of the slot holding the item and the items shown with it.
    virtual std::pair<Root::SlotVisibilityType, std::vector<std::string>> GetToggleItemsForItem(
        const std::string& itemName) const = 0;
    virtual bool TryGetItemToGainOnLevel(const std::string& levelId, std::string& itemToGain,
                                         bool& isCompatible) const = 0;
};

}  // namespace Mechanics
