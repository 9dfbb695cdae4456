#pragma once

#include <vector>

#include "game/data/profile/MechanicLevelData.h"

namespace Merge {

// Per-level save data of the merge mode.
class MRG_LevelData : public Mechanics::MechanicLevelData {
public:
    std::vector<int> sideObjectives{-1, -1, -1};  // one entry per side objective, -1 by default

    void fields(engine::Fields& f) override;
};

}  // namespace Merge
