#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/data/modes/SlotVisibilityType.h"
#include "game/levels/inventory/ROOT_SlotsObject.h"
#include "game/ui/widgets/ExternalPanel.h"

namespace Root {

// The character's equipment slots beside a level's briefing. So far its slot buttons and their lookups.
class ROOT_SlotsPanel : public ExternalPanel {
public:
    // The first slot, in list order, of exactly that type with nothing equipped; none when there is none.
    ROOT_SlotsObject* GetFirstEmptySlotByType(const std::string& itemType) const;
    // The first slot, in list order, that is a hand other than the given one; none when there is none.
    ROOT_SlotsObject* GetSlotForSecondHand(SlotVisibilityType visibilityType) const;

    // It stays as the scene places it.
    void Show() override {}
    void Hide() override {}

    void fields(engine::Fields& f) override;

    std::vector<engine::Ptr<ROOT_SlotsObject>> slots;  // the slot buttons in panel order
};

}  // namespace Root
