#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"

// What the merge mode's tests share about its sheets: sheet files written from rows, and the shipped
// demo configuration read without a scene.
namespace Merge::testing_support {

using Texts = std::vector<std::string>;

// A sheet file's text from its rows, the header first.
inline std::string SheetText(const std::vector<Texts>& rows) {
    engine::Json values = engine::Json::array();
    for (const Texts& row : rows) values.push_back(row);
    return engine::dumpJson(engine::Json{{"values", values}});
}

// The text of a shipped sheet file of the demo configuration; empty when it is missing.
inline std::string ShippedConfigText(const std::string& worksheet) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/assets/merge_config/" + worksheet + ".json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The demo configuration's six merge sheets, built as the game builds them, with the default names.
inline void BuildShippedConfig(MRG_ConfigSpreadsheet& config) {
    const MRG_ConfigSpreadsheet::Tabs worksheets{"Pieces", "Productable", "EnergyOrb", "Coin", "Hierarchies", "Objectives"};
    MRG_ConfigSpreadsheet::Tabs texts;
    for (size_t tab = 0; tab < worksheets.size(); ++tab) texts[tab] = ShippedConfigText(worksheets[tab]);
    config.BuildSheets(worksheets, texts);
}

}  // namespace Merge::testing_support
