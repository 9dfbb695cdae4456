#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "engine/data/reflected.h"

namespace Root {

// One package of levels and what finishing it gives.
struct LevelPackagesSheetData : engine::Reflected {
    std::string packageId;
    std::string location;
    std::string title;
    std::vector<std::string> levels;
    uint32_t premiumReward = 0;
    uint32_t virtualReward = 0;
    uint32_t heartsReward = 0;
    std::vector<std::string> boostersRewards;
    std::vector<std::string> itemsRewards;

    void fields(engine::Fields& f) override;
    // Every field as "name: value, ".
    std::string ToString() const;
};

}  // namespace Root
