#pragma once

#include "engine/core/object.h"
#include "game/levels/inventory/SlotUI.h"

namespace Root {

// A cell of the inventory popup: the item's picture; a click describes the item.
class ROOT_PlayerInventorySlotUI : public SlotUI {
public:
    engine::Ptr<SkinableImage> notEarnedForeground;  // may be absent
    engine::Ptr<SkinableImage> notCompatibleMark;    // may be absent

    void fields(engine::Fields& f) override;

    using SlotUI::Init;
    void Init() override;
    // Remembers the item in the inventory popup and opens its description with the action buttons.
    void OnSlotClick();
    void ToogleEarnedForeground(bool isItemNotEarned);
    void ToogleIncompatibleItemMark(bool isItemNotCompatible);
};

}  // namespace Root
