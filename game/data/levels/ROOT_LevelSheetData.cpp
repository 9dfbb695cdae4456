/*
 * Prints a level record as one line of text for people to read.
 */
#include "game/data/levels/ROOT_LevelSheetData.h"

#include <utility>

#include "engine/base/text.h"

namespace Root {

std::string ROOT_LevelSheetData::ToString() const {
    // Numbers and the list are turned into strings first, so one loop can print all fields. Keep
    // the order of the struct's declaration when adding one.
    const std::pair<const char*, std::string> fields[] = {
        {"level", level},
        {"number", number},
        {"unlockBy", "[" + engine::join(unlockBy, ", ") + "]"},
        {"coinsCost", std::to_string(coinsCost)},
        {"itemsCost", itemsCost},
        {"redManaReward", std::to_string(redManaReward)},
        {"blueManaReward", std::to_string(blueManaReward)},
        {"greenManaReward", std::to_string(greenManaReward)},
        {"goal", goal},
        {"goalParams", goalParams},
        {"sO1", sO1},
        {"so1Params", so1Params},
        {"sO2", sO2},
        {"so2Params", so2Params},
        {"sO3", sO3},
        {"so3Params", so3Params},
    };
    std::string text;
    // The separator also follows the last field, as in "level: a, number: 1, " and so on.
    for (const auto& [name, value] : fields) text += std::string(name) + ": " + value + ", ";
    return text;
}

}  // namespace Root
