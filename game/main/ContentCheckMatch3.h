#pragma once

#include <string>

namespace Root {

// The content check's look at the duels: the sheets of the match-3 configuration document (Tiles, Spells,
// Characters, Opponents, InventoryItems, Objectives) and, for every location of its Locations sheet, the
// gameplay document's Levels and LevelSettings and each level's board. Every cell the duels could not use
// is one sheet error on the debug manager, "<document>/<sheet> : Row <n>, column <column>: <what is wrong
// and what the game does instead>" with the cell in quotes (a level's own sheets report as
// "<document>(<level>)/<sheet>"): unreadable numbers and mana amounts, names of spells, items, characters,
// opponents, piece kinds, mana or tags that nothing answers to, and level settings a duel cannot start
// without. Reads the shipped files directly, so it needs no running mode.
class ContentCheckMatch3 {
public:
    // The key of the configuration document in the main spreadsheet.
    static constexpr const char* CONFIG_KEY = "M3_Config";

    // Checks the document (a folder of the shipped files) and its locations' levels; the number of faults.
    static int Run(const std::string& configDocument);
};

}  // namespace Root
