/*
 * Decides for each level whether bonuses can be earned, and makes itself reachable through the
 * config manager at start.
 */
#include "game/timemanagement/flow/level/TM_MainConfig.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_MainConfig, engine::Component)

bool TM_MainConfig::CanEarnBonus(const std::string& levelID) const {
    if (!_levelsWithoutCombos) return false;
    // Reaching the end means the level is not listed: with "7" and "9" in the list, "7" gives
    // false and "8" true.
    return std::find(_levelsWithoutCombos->begin(), _levelsWithoutCombos->end(), levelID) ==
           _levelsWithoutCombos->end();
}

void TM_MainConfig::fields(engine::Fields& f) { f("_levelsWithoutCombos", _levelsWithoutCombos); }

void TM_MainConfig::start() {
    if (TM_ConfigManager* config = TM_Managers::ConfigManager()) config->MainConfig = this;
}

}  // namespace TimeManagement
