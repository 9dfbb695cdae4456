#pragma once

#include "game/ui/navigation/SelectableSlotSelector.h"

namespace Root {

// The slot of the level button of the player's current level; failing that, the first slot whose level
// button is unlocked.
class CurrentLevelButtonSelectableSlotGetter : public ISelectableSlotGetter {
public:
    SelectableSlot* GetSlot(const SelectableMap& map) const override;
};

// Starts a map's selection on the player's current level.
class CurrentLevelButtonSelectableSlotSelector : public SelectableSlotSelector {
protected:
    std::unique_ptr<ISelectableSlotGetter> GetSlotGetter() const override;
};

}  // namespace Root
