/*
 * Names the package's fields for engine::Fields in one list and prints the record as text.
 */
#include "game/data/levels/LevelPackagesSheetData.h"

namespace Root {

void LevelPackagesSheetData::fields(engine::Fields& f) {
    f("packageId", packageId)("location", location)("title", title)("levels", levels)("premiumReward", premiumReward)(
        "virtualReward", virtualReward)("heartsReward", heartsReward)("boostersRewards", boostersRewards)(
        "itemsRewards", itemsRewards);
}

std::string LevelPackagesSheetData::ToString() const {
    // fields() is not const, so a const record is printed through a copy.
    LevelPackagesSheetData copy = *this;
    return engine::printFields(copy);
}

}  // namespace Root
