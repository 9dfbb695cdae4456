#pragma once

#include "engine/core/component.h"

namespace TimeManagement {

class Item;
class ItemView;
class TM_Operative;

// The HUD's tray view: mirrors an operative's tray slot by slot and tells the stations where an item
// lands. Without a known operative every query answers none.
class InventoryView : public engine::Component {
public:
    // The tray view of the HUD shown now, or none.
    static InventoryView* Current();

    ItemView* GetFreeSlotForItem(const Item* item);
    ItemView* GetSlotWithItem(const Item* item) const;
    ItemView* GetItemViewIsRemovingItem() const;
    // Rebuilds the slots for the operative's tray size.
    void Activate();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ptr<TM_Operative> operative;
};

}  // namespace TimeManagement
