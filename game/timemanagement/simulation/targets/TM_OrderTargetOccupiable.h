#pragma once

#include <vector>

#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

// A place where the customer and its followers sit down: the base of tables, changing rooms and boats.
class TM_OrderTargetOccupiable : public TM_OrderTarget {
public:
    TM_OrderTargetOccupiable() { type = OrderTargetType::Table; }

    // Runtime: the walkers seated here.
    std::vector<engine::Ptr<Root::ROOT_PathWalker>> occupants;
};

}  // namespace TimeManagement
