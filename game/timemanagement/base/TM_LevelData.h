#pragma once

#include <string>
#include <vector>

#include "game/data/profile/MechanicLevelData.h"

namespace TimeManagement {

// Per-level save data of the time-management mode.
class TM_LevelData : public ::Mechanics::MechanicLevelData {
public:
    int critter = -1;  // -1: none chosen
    std::vector<int> products;
    std::vector<std::string> visitedOperativeTargets;

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
