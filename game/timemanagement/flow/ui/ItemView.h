#pragma once

#include "engine/core/component.h"

namespace TimeManagement {

class Item;

// One slot of the HUD's tray view.
class ItemView : public engine::Component {
public:
    // Ends a running discard at once: the item leaves the tray and counts as wasted.
    void ForceRemoveItem();
    bool InventoryIsRemovingItem() const { return false; }
    Item* CurrentItem() const { return _currentItem.get(); }
    int SlotNumber() const { return _slotNumber; }

private:
    engine::Ptr<Item> _currentItem;
    int _slotNumber = 0;
};

}  // namespace TimeManagement
