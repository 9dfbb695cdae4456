#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/levels/inventory/ROOT_BaseSlotsPopup.h"
#include "game/levels/inventory/ROOT_SlotsObject.h"

namespace Root {

class BaseInventoryItemDescriptionPanel;

// The inventory of one equipment slot: a tab per item type of the current mode, the earned items of the
// open tab, the mode's item description and the unequip button. The UI manager holds the one instance.
class ROOT_PlayerInventoryPopup : public ROOT_BaseSlotsPopup {
public:
    using ROOT_BaseSlotsPopup::Open;

    engine::Ptr<SkinableButton> unequipButton;
    engine::Ptr<BaseInventoryItemDescriptionPanel> inventoryItemDescriptionPanel;

    void fields(engine::Fields& f) override;

    // The popup becomes the current view for the slot, which becomes the current slot; the tabs are
    // made again, then the popup opens.
    void Open(ROOT_SlotsObject* slotsObject);

    // None until opened, or once the slot is destroyed.
    ROOT_SlotsObject* CurrentSlot() const { return _currentSlot.get(); }
    // The current slot's type; empty without one.
    std::string CurrentSlotType() const { return CurrentSlot() ? CurrentSlot()->SlotType : std::string(); }
    BaseInventoryItemDescriptionPanel* InventoryItemDescriptionPanel() const {
        return inventoryItemDescriptionPanel.get();
    }

    // The tabs of the current mode, each opening its items, tinted and named after its key.
    void SetTabButtons() override;
    // The current slot's tab.
    void InitFirstPage() override;
    // Each tab shows while the character has slots of its type and the player has earned items of it.
    virtual void SetTabsVisibility();
    // The earned items of the type, one cell each.
    virtual void InitCategory(const std::string& itemType);
    // The grid tinted like the type's tab, then its items.
    void OpenTabByType(const std::string& itemType);
    // The current mode describes the item; nothing without a mode.
    void OpenItemDescriptionPanel(const std::string& itemName, bool isActionButtonsVisible);
    // Empties the current slot and closes the popup.
    void OnUnequipButtonClick();

protected:
    void start() override;

private:
    engine::Ptr<ROOT_SlotsObject> _currentSlot;
};

}  // namespace Root
