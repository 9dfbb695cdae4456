#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"
#include "game/timemanagement/base/TM_TrayView.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace TimeManagement {

class Item;
class ItemView;
class TM_Operative;

// The HUD's tray view: mirrors an operative's tray slot by slot and tells the stations where an item
// lands. Without a known operative (before the first Activate) every query answers none.
class InventoryView : public engine::Component, public TM_TrayView {
public:
    // Seconds a slot pulses when an item lands in it.
    static constexpr float LandingPulseTime = 0.5f;
    // Whose tray the view shows.
    TM_OperativeRole operativeRole = TM_OperativeRole::Main;
    // The extra slot shown beside a tray smaller than the slots.
    engine::Ptr<engine::Transform> critterParent;
    // Holds the slot objects; it may lay them out in a row or a column.
    engine::Ptr<engine::GameObject> itemsParentObject;
    // The slots in display order.
    std::vector<engine::Ptr<ItemView>> itemViews;
    // The tray stands on the left side; it decides the direction of the show animation.
    bool inventoryVertical = false;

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
    // Takes the operative, rebuilds the slots for its tray size and plays the show animation; the view
    // refreshes every frame after.
    void Activate() override;
    // Every slot hidden, the view inactive.
    void Init();
    // Every cancel mark hidden.
    void Clear();
    void SetOrientation(bool vertical) { inventoryVertical = vertical; }
    // Lays the slots out anew after the show animation.
    void LagRefresh();

    bool ShowsItem(const Item* item) const override { return GetSlotWithItem(item) != nullptr; }
    bool HasFreeSlotFor(const Item* item) override { return GetFreeSlotForItem(item) != nullptr; }
    bool IsDiscarding() const override { return GetItemViewIsRemovingItem() != nullptr; }
    void FinishDiscard() override;
    engine::GameObject* FreeSlotFor(const Item* item) override;
    void PulseSlot(engine::GameObject& slot) override;

    TM_Operative* Operative() const { return operative.get(); }
    int InventorySize() const { return inventorySize; }
    bool Activated() const { return activated; }
    bool ShowCritter() const { return showCritter; }

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void SetUp();
    void PlayActivateAnimations();
    void Refresh();
    void CleanInventory();
    engine::Routine RefreshSlots();
    engine::Routine SetUIScale(engine::Ptr<engine::Transform> rect, engine::Vector2 target, float duration);
    // The operative's tray at the slot's index: its item and whether it is only a placeholder.
    const Item* ItemAt(int index, bool& isPlaceholder) const;
    int ShownSlots() const;

    engine::Ptr<TM_Operative> operative;
    bool showCritter = false;
    int inventorySize = 0;
    bool activated = false;
};

}  // namespace TimeManagement
