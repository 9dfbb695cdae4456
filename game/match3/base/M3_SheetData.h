#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Match3 {

class M3_SpellsSheet;

// One row of the Characters worksheet: a player's character at one level. The numbers stay texts (the
// level manager converts them); the sheet has checked that they read.
struct M3_CharactersSheetData {
    std::string id;            // "#id" + "_" + "#Level" ("Hero_2")
    std::string hp;            // "#HP": a whole number from 1
    std::string fireMaxValue;  // "#FireMaxValue": unsigned
    std::string iceMaxValue;   // "#IceMaxValue": unsigned
    std::string maxChaos;      // the four mana maxima, unsigned
    std::string maxSun;
    std::string maxMoon;
    std::string maxStar;
    std::string aiType;                          // Opponents only: "minion" or "boss"
    std::vector<std::string> aiManaGainPerTurn;  // Opponents only: "<number>*<manaId>" texts

    M3_CharactersSheetData Clone() const { return *this; }
};

// One row of the Opponents worksheet: a computer opponent at one level, with up to four spells.
struct M3_OpponentsSheetData : M3_CharactersSheetData {
    std::string spell1;  // Spells sheet ids; empty for no spell
    std::string spell2;
    std::string spell3;
    std::string spell4;

    M3_OpponentsSheetData Clone() const { return *this; }
};

// One row of the Spells worksheet.
struct M3_SpellsSheetData {
    std::string id;
    std::string name;
    std::string description;
    std::vector<std::string> cost;  // "<number>*<manaId>" texts, each one that reads
    std::string spellTypeId;        // an M3_SpellTypeEnum name
    std::vector<std::string> args;
    std::vector<std::string> tags;
    bool passive = false;  // "#passive" is "x", case and blanks ignored

    M3_SpellsSheetData Clone() const { return *this; }
};

// One row of the Tiles worksheet: a piece kind's name and description.
struct M3_TilesSheetData {
    std::string id;
    M3_NodeTypeEnum type = M3_NodeTypeEnum::None;  // read from id; None when it names no kind
    std::string name;
    std::string description;

    M3_TilesSheetData Clone() const { return *this; }
};

// One row of the InventoryItems worksheet: one spell an equipment item grants.
struct InventoryItemsSheetData {
    std::string id;
    std::string itemType;                  // "weapon", "armor", "artefact"
    std::vector<std::string> toggleItems;  // item ids
    std::string spellName;                 // a Spells sheet id
    bool twoHanded = false;
    uint32_t incompatibleItemPrice = 0;                     // diamonds; 0 when blank or unreadable
    std::map<std::string, std::string> charactersPerLevel;  // character class (no "#") -> its cell

    // The spell is a Spells sheet row marked passive; a spell missing from the sheet is active.
    bool IsPassive(const M3_SpellsSheet& spells) const;

    InventoryItemsSheetData Clone() const { return *this; }
};

}  // namespace Match3
