#pragma once

#include <string>

#include "game/core/util/Difficulty.h"

namespace Root {

// Opens a level's briefing whose play button starts the level from the map, with the intro or the
// gameplay skipped on request. The map side implements it; the level bar finds it by lookup.
class ILevelBriefingOpener {
public:
    virtual void OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool skipIntro,
                                   bool skipGameplay) = 0;

protected:
    ~ILevelBriefingOpener() = default;
};

}  // namespace Root
