#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class SelectableSlotRaycastAccessor;

// Accessors that the raycast search keeps together: from one of them it only moves to another of them.
class RaycastAccessorsGroup : public engine::Component {
public:
    std::vector<engine::Ptr<SelectableSlotRaycastAccessor>> accessorsWithinGroup;

    void fields(engine::Fields& f) override;

    // Gives every listed accessor this group; an empty entry is reported and skipped.
    void Init();
};

}  // namespace Root
