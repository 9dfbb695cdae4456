#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/modes/BoardLevelSheetObjectData.h"

namespace Merge {

// One row of the Pieces worksheet: a piece id and where it stands in its chain.
struct MRG_PiecesSheetData {
    static constexpr int DEFAULT_HIERARCHY_LEVEL = 0;

    std::string id;           // layouts, productions, objectives, the diary and the texture name use it
    std::string name;         // display text, shown as written
    std::string description;  // shown as written
    std::string type;         // a MRG_ObjectTypeEnum name, compared ignoring case
    std::string hierarchy;    // the chain, compared ignoring case
    int hierarchyLvl = DEFAULT_HIERARCHY_LEVEL;
    std::string exceptionalMerge;  // what a merge of last-level pieces makes; empty for none
    std::string softFailPrice;     // kept with the record; nothing reads it

    MRG_PiecesSheetData Clone() const { return *this; }
};

// One row of the Productable worksheet: what a producing piece makes and how often.
struct MRG_ProductablePiecesSheetData {
    static constexpr int DEFAULT_LIFES_AMOUNT = -1;  // endless

    std::string id;
    std::vector<std::string> itemsToProduct;  // tokens "id" or "id(weight)"
    float produceDuration = 0;                // seconds
    std::string amount;                       // a count or a range ("2-3"), see MRG_CONSTANTS::RandomizeRange
    int lives = DEFAULT_LIFES_AMOUNT;

    MRG_ProductablePiecesSheetData Clone() const { return *this; }
};

// One row of the EnergyOrb worksheet: the energy an orb gives.
struct MRG_EnergyOrbSheetData {
    std::string id;
    int amount = 0;

    MRG_EnergyOrbSheetData Clone() const { return *this; }
};

// One row of the Coin worksheet: the coins a coin piece is worth.
struct MRG_CoinSheetData {
    std::string id;
    uint32_t amount = 0;

    MRG_CoinSheetData Clone() const { return *this; }
};

// One row of the Hierarchies worksheet: how the diary shows a chain.
struct MRG_HierarchiesSheetData {
    std::string hierarchy;
    std::string displayName;  // the diary tab's label
    std::string labelColor;   // "#rrggbb" or a colour name
    std::string art;          // kept, not read

    MRG_HierarchiesSheetData Clone() const { return *this; }
};

// One cell of a merge layout: the piece, its lock level and whether a rock covers it.
class MergeLevelDataSheetObjectData : public Root::BoardLevelSheetObjectData {
public:
    MergeLevelDataSheetObjectData() = default;
    MergeLevelDataSheetObjectData(std::string objectName, int lockLevel, bool isRocked)
        : BoardLevelSheetObjectData(std::move(objectName)), lockLevel(lockLevel), isRocked(isRocked) {}

    void fields(engine::Fields& f) override;
    // "name: <name>, lockLevel: <n>, isRocked: True|False".
    std::string ToString() const override;
    MergeLevelDataSheetObjectData Clone() const { return *this; }

    int lockLevel = 0;
    bool isRocked = false;
};

// Holder of the flying record; the flying manager fills the record from the level settings.
class MRG_FlyingSheet {
public:
    struct MRG_FlyingSheetData {
        std::string id;
        std::string amount;     // a count or a range
        int velocity = 0;
        std::string frequency;  // a count or a range, seconds

        // "id: <id>, amount: <amount>, velocity: <v>, frequency: <frequency>".
        std::string ToString() const;
        MRG_FlyingSheetData Clone() const { return *this; }
    };
};
using MRG_FlyingSheetData = MRG_FlyingSheet::MRG_FlyingSheetData;

}  // namespace Merge
