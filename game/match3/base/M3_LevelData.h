#pragma once

#include <vector>

#include "game/data/profile/MechanicLevelData.h"

namespace Match3 {

// Per-level save data of the match-3 mode.
class M3_LevelData : public Mechanics::MechanicLevelData {
public:
    std::vector<int> sideObjectives{-1, -1, -1};  // one entry per side objective, -1 by default

    void fields(engine::Fields& f) override;
};

}  // namespace Match3
