#pragma once

namespace engine {
class GameObject;
}

namespace TimeManagement {

class Item;

// What the stations and the operatives ask of the HUD's tray view: where the items land and whether a
// discard runs. The flow's inventory view implements it and tells the base how to find the current one.
class TM_TrayView {
public:
    using Finder = TM_TrayView* (*)();

    virtual ~TM_TrayView() = default;

    // The tray view shown now, or none (also before the flow set its finder).
    static TM_TrayView* Current();
    static void SetFinder(Finder finder);

    // Takes the operative, rebuilds the slots for its tray size and shows them.
    virtual void Activate() = 0;
    // A shown slot holds the item, arriving or not.
    virtual bool ShowsItem(const Item* item) const = 0;
    // A slot is free or waits for this very item (showing the slots below the tray size).
    virtual bool HasFreeSlotFor(const Item* item) = 0;
    // A slot runs a discard.
    virtual bool IsDiscarding() const = 0;
    // Ends the running discard at once: its item leaves the tray and counts as wasted.
    virtual void FinishDiscard() = 0;
    // The slot the item would land in now (as HasFreeSlotFor answers), or none: a flight's target.
    virtual engine::GameObject* FreeSlotFor(const Item* /*item*/) { return nullptr; }
    // The slot's pulse when an item lands in it.
    virtual void PulseSlot(engine::GameObject& /*slot*/) {}
};

}  // namespace TimeManagement
