#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/timemanagement/simulation/TM_SimulationTypes.h"

namespace TimeManagement {

class Item;
class ItemView;
class TM_Operative;

// The HUD's tray view: mirrors an operative's tray slot by slot and tells the stations where an item
// lands. Without a known operative (before the first Activate) every query answers none.
class InventoryView : public engine::Component {
public:
    // Whose tray the view shows.
    TM_OperativeRole operativeRole = TM_OperativeRole::Main;
    // The slots in display order.
    std::vector<engine::Ptr<ItemView>> itemViews;

    // The tray view of the HUD shown now, or none.
    static InventoryView* Current();

    // Shows the slots below the operative's tray size and answers the first that is empty or waits
    // for this very item.
    ItemView* GetFreeSlotForItem(const Item* item);
    // The first slot below the tray size that holds the item, arriving or not.
    ItemView* GetSlotWithItem(const Item* item) const;
    // The slot running a discard.
    ItemView* GetItemViewIsRemovingItem() const;
    // Stops the discard of every shown slot; the next refresh resumes those still under removal.
    void RefreshItemViewsRoutines();
    // Takes the operative and rebuilds the slots for its tray size; the view refreshes every frame after.
    void Activate();

    TM_Operative* Operative() const { return operative.get(); }
    int InventorySize() const { return inventorySize; }
    bool Activated() const { return activated; }

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void SetUp();
    void Refresh();
    // The operative's tray at the slot's index: its item and whether it is only a placeholder.
    const Item* ItemAt(int index, bool& isPlaceholder) const;

    engine::Ptr<TM_Operative> operative;
    int inventorySize = 0;
    bool activated = false;
};

}  // namespace TimeManagement
