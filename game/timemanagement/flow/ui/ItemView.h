#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace TimeManagement {

class Item;

// One slot of the HUD's tray view: shows what the main operative's tray holds at its position.
class ItemView : public engine::Component {
public:
    // Slot index (0-based) and what runs after the slot's item was removed.
    void Init(int slotNumber, std::function<void()> onItemRemovedAction);
    // The tray's data for this slot: the item or none, still arriving or only booked, being discarded.
    void Refresh(Item* item, bool isPlaceholder, bool isUnderRemove, float timeLeftToRemove);
    // Ends a running discard at once: the item leaves the tray and counts as wasted.
    void ForceRemoveItem();
    void StopRemoveRoutine() { stopRoutine(_currentRemoveRoutine); }
    bool InventoryIsRemovingItem() const { return static_cast<bool>(_currentRemoveRoutine); }

    Item* CurrentItem() const { return _currentItem.get(); }
    bool IsPlaceholder() const { return _isPlaceholder; }
    bool IsUnderRemove() const { return _isUnderRemove; }
    int SlotNumber() const { return _slotNumber; }

private:
    void RemoveCurrentItem();

    engine::Ptr<Item> _currentItem;
    bool _isPlaceholder = false;
    bool _isUnderRemove = false;
    int _slotNumber = 0;
    std::function<void()> _onItemRemovedAction;
    engine::RoutineHandle _currentRemoveRoutine;
};

}  // namespace TimeManagement
