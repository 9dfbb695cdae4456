#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/data/modes/SlotVisibilityType.h"
#include "game/levels/inventory/ROOT_SlotsObject.h"
#include "game/ui/widgets/ExternalPanel.h"

namespace Root {

// The character's equipment slots beside a level's briefing: one slot button per item type the level
// offers, each showing what it holds.
class ROOT_SlotsPanel : public ExternalPanel {
public:
    // Shows one slot button per entry (its item type), hands for types the mode lets either hand hold
    // (the first RIGHT_HAND, the next LEFT_HAND), then equips each slot with its saved item, or shows it
    // locked when the player has no item of its type. Buttons beyond the entries stay hidden.
    void Init(const std::vector<std::string>& slotData, const std::string& mechanicsKey);

    // The slots that hold an item, in panel order.
    std::vector<ROOT_SlotsObject*> EquipedSlots() const;
    // Each the first slot in panel order that matches, or none.
    ROOT_SlotsObject* GetSlotByItemName(const std::string& itemName) const;
    ROOT_SlotsObject* GetFirstSlotByType(const std::string& itemType) const;
    // Of exactly that type with nothing equipped.
    ROOT_SlotsObject* GetFirstEmptySlotByType(const std::string& itemType) const;
    // A hand other than the given one.
    ROOT_SlotsObject* GetSlotForSecondHand(SlotVisibilityType visibilityType) const;

    // It stays as the scene places it.
    void Show() override {}
    void Hide() override {}

    void fields(engine::Fields& f) override;

    std::vector<engine::Ptr<ROOT_SlotsObject>> slotButtons;  // the slot buttons in panel order
    std::string SelectedSlot;

protected:
    // The slot buttons leave the current view's navigation.
    void onDestroy() override;
};

}  // namespace Root
