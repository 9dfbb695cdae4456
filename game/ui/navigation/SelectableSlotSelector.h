#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace Root {

class SelectableMap;
class SelectableSlot;

// Picks one slot of a map, e.g. where the selection starts when the map opens.
class ISelectableSlotGetter {
public:
    virtual ~ISelectableSlotGetter() = default;
    virtual SelectableSlot* GetSlot(const SelectableMap& map) const = 0;
};

// Scanning the map's slots from last to first, the first whose object carries the component; none
// for none.
SelectableSlot* LastSlotCarrying(const SelectableMap& map, const engine::Component* component);
// The player's current level; empty without a profile.
std::string PlayersCurrentLevel();

// The map's current slot.
class CurrentSelectableSlotGetter : public ISelectableSlotGetter {
public:
    SelectableSlot* GetSlot(const SelectableMap& map) const override;
};

// Chooses a slot of a map through its getter; kinds choose by other rules through their own getters.
class SelectableSlotSelector : public engine::Component {
public:
    // Creates the getter on first use.
    virtual SelectableSlot* GetSlotFromMap(const SelectableMap& map);

protected:
    virtual std::unique_ptr<ISelectableSlotGetter> GetSlotGetter() const;

private:
    std::unique_ptr<ISelectableSlotGetter> slotGetter;
};

}  // namespace Root
