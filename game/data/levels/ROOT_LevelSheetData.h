#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Root {

// One level of a location's "Levels" tab: costs, mana rewards, goal and side objectives. The goal and
// objective texts are carried as they stand; their readers give them meaning.
struct ROOT_LevelSheetData {
    std::string level;                  // the level id (the key)
    std::string number;                 // the level's number as written
    std::vector<std::string> unlockBy;  // ids that unlock the level
    uint32_t coinsCost = 0;             // coins to play; 0 when the cell is not an unsigned number
    std::string itemsCost;
    uint32_t redManaReward = 0;
    uint32_t blueManaReward = 0;
    uint32_t greenManaReward = 0;
    std::string goal;
    std::string goalParams;
    std::string sO1;
    std::string so1Params;
    std::string sO2;
    std::string so2Params;
    std::string sO3;
    std::string so3Params;

    // Every field as name, ": ", value, ", " in declaration order; a list as its items in brackets.
    std::string ToString() const;

    bool operator==(const ROOT_LevelSheetData&) const = default;
};

}  // namespace Root
