#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class SelectableSlotRaycastAccessor;

// Marks a level's accessors for the time-management gameplay, which adds those below it to its view and
// starts each player on the accessor listed at that player's index.
class AccessorsActivatorScript : public engine::Component {
public:
    std::vector<engine::Ptr<SelectableSlotRaycastAccessor>> initialSlotsToActivate;  // one per player index

    void fields(engine::Fields& f) override;

    const std::vector<engine::Ptr<SelectableSlotRaycastAccessor>>& GetInitialSlotsToActivate() const {
        return initialSlotsToActivate;
    }
    // The player's initial accessor; none past the list's end or for an empty entry.
    SelectableSlotRaycastAccessor* InitialSlotFor(int playerIndex) const;
};

}  // namespace Root
