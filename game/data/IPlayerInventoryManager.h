#pragma once

#include <string>

namespace Mechanics {

// A mode's inventory sheet as the framework's inventory sees it.
class IPlayerInventoryManager {
public:
    virtual ~IPlayerInventoryManager() = default;

    // The item's type as the mode's sheet writes it; empty for an unknown item.
    virtual std::string GetItemTypeByItemName(const std::string& itemName) const = 0;
    // Whether any sheet row marks the item two-handed; false for an unknown item.
    virtual bool IsItemTwoHanded(const std::string& itemName) const = 0;
};

}  // namespace Mechanics
