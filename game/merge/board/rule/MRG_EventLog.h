#pragma once

#include <vector>

#include "engine/core/event.h"

namespace Merge {

class MRG_EventManager;

// Writes the board's events of the merge hub (merges, unlocks, rocks, new pieces, coins, caught flying
// objects) as lines of the game's CSV event log, the way reviewers and tests watch a level from outside.
class MRG_EventLog {
public:
    // Subscribes the writers to hub; a second call replaces the first, so no line is written twice.
    void Hook(MRG_EventManager& hub);

private:
    std::vector<engine::Subscription> _writers;
};

}  // namespace Merge
