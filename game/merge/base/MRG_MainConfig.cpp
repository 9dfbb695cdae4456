/*
 * Binds the scene's settings to named fields and, at start, makes this component the config
 * manager's MainConfig, through which the rest of the mode reads it.
 */
#include "game/merge/base/MRG_MainConfig.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_Managers.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_MainConfig, engine::Component)

void MRG_MainConfig::fields(engine::Fields& f) {
    f("LevelsWorksheet", LevelsWorksheet);
    f("PiecesWorksheet", PiecesWorksheet);
    f("ProductableWorksheet", ProductableWorksheet);
    f("EnergyOrbWorksheet", EnergyOrbWorksheet);
    f("CoinWorksheet", CoinWorksheet);
    f("HierarchyWorksheet", HierarchyWorksheet);
    f("ObjectivesWorksheet", ObjectivesWorksheet);
    f("LevelModifiersWorksheet", LevelModifiersWorksheet);
    f("LevelSettingsWorksheet", LevelSettingsWorksheet);
    f("SoftFailWorksheet", SoftFailWorksheet);
    f("HintOffsetTime", HintOffsetTime);
    f("EnableSoftFail", EnableSoftFail);
}

void MRG_MainConfig::start() {
    // Without a config manager nothing is handed over; MRG_ConfigSpreadsheet::CurrentMainConfig
    // can still find this component by searching the scenes.
    if (MRG_ConfigManager* config = MRG_Managers::ConfigManager()) config->MainConfig = this;
}

}  // namespace Merge
