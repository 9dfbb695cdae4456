#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/data/reflected.h"

namespace Root {

// The framework's part of one level's saved record: progress, stars, crown and watched cutscenes.
class ROOT_LevelData : public engine::Reflected {
public:
    uint32_t bestScore = 0;
    std::vector<int> stars{-1, -1, -1};  // per star: -1 never earned, else the difficulty it was earned at
    int diamond = -1;                    // the crown: -1 never won, else the highest difficulty won at
    bool completed = false;
    bool unlocked = false;
    bool unlockedByDebug = false;
    bool unlockAnimationPlayed = false;
    int introWatched = 0;  // 0 unwatched, 1 skipped, 2 watched; only grows
    int outroWatched = 0;
    std::string levelType;  // mechanic key of the level's game mode
    engine::DateTime lastPlayedDate;
    int todaysPlaysCount = 0;
    bool isLevelUnlockedByKey = false;
    bool gatheredRewards = false;

    void fields(engine::Fields& f) override;
};

}  // namespace Root
