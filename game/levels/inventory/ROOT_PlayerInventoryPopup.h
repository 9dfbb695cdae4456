#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/levels/inventory/ROOT_SlotsObject.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup listing the items a slot can take. So far the slot it was opened for.
class ROOT_PlayerInventoryPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;

    // Opens the popup for the slot, which becomes the current slot.
    void Open(ROOT_SlotsObject* slotsObject);

    // None until opened, or once the slot is destroyed.
    ROOT_SlotsObject* CurrentSlot() const { return _currentSlot.get(); }
    // The current slot's type; empty without one.
    std::string CurrentSlotType() const { return CurrentSlot() ? CurrentSlot()->SlotType : std::string(); }

private:
    engine::Ptr<ROOT_SlotsObject> _currentSlot;
};

}  // namespace Root
