#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

// What the match-3 mode's tests share about its sheets: sheet files written from rows, and a small
// "M3_Config" spreadsheet with one level's sheets, the way a designer fills them in.
namespace Match3::testing_support {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// A sheet file's text from its rows, the header first.
inline std::string SheetText(const Rows& rows) {
    engine::Json values = engine::Json::array();
    for (const Texts& row : rows) values.push_back(row);
    return engine::dumpJson(engine::Json{{"values", values}});
}

// The rows of `header` followed by `rows`.
inline Rows WithHeader(const Texts& header, Rows rows) {
    rows.insert(rows.begin(), header);
    return rows;
}

inline const Texts TilesHeader{"#id", "#name", "#description"};
inline const Texts SpellsHeader{"#id", "#name", "#description", "#cost", "#spellTypeId", "#args", "#tags", "#passive"};
inline const Texts CharactersHeader{"#id",      "#Level",  "#HP",     "#FireMaxValue", "#IceMaxValue", "#maxChaos",
                                    "#maxSun",  "#maxMoon", "#maxStar", "#aiType",      "#aiManaGainPerTurn"};
inline const Texts OpponentsHeader{"#id",     "#Level",   "#HP",     "#FireMaxValue", "#IceMaxValue",
                                   "#maxChaos", "#maxSun", "#maxMoon", "#maxStar",     "#aiType",
                                   "#aiManaGainPerTurn", "#Spell1", "#Spell2", "#Spell3", "#Spell4"};
inline const Texts ItemsHeader{"#id",       "#itemType",  "#toggleItems", "#spellName",
                               "#twoHanded", "#incompatibleItemPrice", "#WarriorM", "#MageF"};

// The spreadsheet "M3_Config" of a small game: every kind's tile, a spell of each cost form, a hero at
// two levels, a minion and a boss, two items, the objectives, and level 3_1's sheets.
struct M3ConfigFixture {
    Rows tiles = WithHeader(TilesHeader, {
        {"Skull", "tile_skull", "tile_skull_desc"},     {"Fire", "tile_fire", ""},
        {"Ice", "tile_ice", ""},                        {"Coin", "tile_coin", ""},
        {"Diamond", "tile_diamond", ""},                {"ChaosMana", "tile_chaos", ""},
        {"SunMana", "tile_sun", ""},                    {"MoonMana", "tile_moon", ""},
        {"StarMana", "tile_star", ""},                  {"Abyss", "tile_abyss", ""},
        {"Growth", "tile_growth", ""},
    });
    Rows spells = WithHeader(SpellsHeader, {
        {"fireball", "spell_fireball", "spell_fireball_desc", "3*ManaChaos 2*manasun", "DAMAGE", "10%", "Magical Fire", ""},
        {"mend", "spell_mend", "", "4*ManaMoon", "HEAL", "30", "", ""},
        {"stoneskin", "spell_stoneskin", "", "", "DEFENSE", "50 3", "Physical", "x"},
    });
    Rows characters = WithHeader(CharactersHeader, {
        {"WarriorM", "1", "100", "100", "100", "20", "20", "20", "20", "", ""},
        {"WarriorM", "2", "140", "100", "100", "25", "25", "25", "25", "", ""},
    });
    Rows opponents = WithHeader(OpponentsHeader, {
        {"Pirate", "1", "80", "100", "100", "20", "20", "20", "20", "minion", "2*ManaChaos", "fireball", "", "", ""},
        {"Captain", "1", "200", "100", "100", "30", "30", "30", "30", "boss", "", "fireball", "", "mend", ""},
    });
    Rows items = WithHeader(ItemsHeader, {
        {"cutlass", "weapon", "", "fireball", "", "5", "1", ""},
        {"cutlass", "weapon", "", "stoneskin", "", "5", "1", ""},
        {"robe", "armor", "", "mend", "", "", "", "2"},
    });
    Rows objectives{
        {"#name", "#display_name", "#description_without_param", "#description_with_param"},
        {"CastSpell", "so_cast", "so_cast_desc", "so_cast_desc_param"},
    };
    Rows levels{
        {"#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#SO1"},
        {"3_1", "1", "", "0", "", "0", "0", "0", "CastSpell"},
    };
    Rows levelModifiers{{"#modifier", "#1"}, {"damageTokenDamageAmount", "*2"}};
    Rows levelSettings{
        {"#object", "#1"},
        {"playerCharacter", "[PLAYER]"},
        {"playerLevel", "1"},
        {"opponentCharacter", "Pirate"},
        {"opponentLevel", "1"},
        {"difficulty", "35%"},
        {"boardWidth", "7"},
        {"boardHeight", "9"},
        {"skull", "10"}, {"fire", "10"}, {"ice", "10"}, {"chaosMana", "10"}, {"sunMana", "10"},
        {"moonMana", "10"}, {"starMana", "10"}, {"coin", "5"}, {"diamond", "1"},
        {"predeterminedSpawnValues", "3Fire 2Skull"},
    };
    // Seven columns, nine rows; a hole and a growth in the middle, an eighth column and a tenth row the
    // board ignores.
    Rows board{
        {"A", "B", "C", "D", "E", "F", "G", "H"},
        {"", "", "", "", "", "", "", "beyond"},
        {"", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", ""},
        {"", "", "Abyss", "Abyss", "", "", "", ""},
        {"", "", "", "Growth", "", "", "", ""},
        {"", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", ""},
        {"Skull", "", "", "", "", "", "Ice(2)", ""},
        {"beyond", "beyond", "beyond", "beyond", "beyond", "beyond", "beyond", ""},
    };
};

}  // namespace Match3::testing_support
