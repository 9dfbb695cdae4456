/*
 * Ties the mode's scene configuration to the engine's field list and makes it reachable from
 * anywhere in the mode. On start the component stores itself in the config manager, and Current
 * reads it back from there. Until that has happened, Current gives null, so callers need a
 * fallback.
 */
#include "game/match3/base/M3_MainConfig.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/match3/base/M3_AnimationConfig.h"
#include "game/match3/base/M3_ConfigManager.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_MainConfig, engine::Component)

void M3_MainConfig::fields(engine::Fields& f) {
    engine::Component::fields(f);
    // Each value is listed under a text key equal to its member's name, odd spellings included.
    // The key is separate from the member, so renaming one does not rename the other.
    f("TilesWorksheet", TilesWorksheet)("SpellsWorksheet", SpellsWorksheet)("CharactersWorksheet", CharactersWorksheet);
    f("OppontntsWorksheet", OppontntsWorksheet)("InventoryItemsSheetName", InventoryItemsSheetName);
    f("ObjectivesWorksheet", ObjectivesWorksheet)("LevelSettingsWorksheet", LevelSettingsWorksheet);
    f("_borderLineTemplate", _borderLineTemplate)("_borderCornerTemplate", _borderCornerTemplate);
    f("defaultGameDifficulty", defaultGameDifficulty)("maxGameDifficulty", maxGameDifficulty)("minGameDifficulty",
                                                                                              minGameDifficulty);
    f("defaultTileDamage", defaultTileDamage)("defaultFireDamage", defaultFireDamage)(
        "defaultFireTokenFireMeterAddAmount", defaultFireTokenFireMeterAddAmount);
    f("defaultIceTokenDamage", defaultIceTokenDamage)("defaultIceTokenFreezeAmount", defaultIceTokenFreezeAmount);
    f("defaultSpellDamage", defaultSpellDamage)("defaultIceDecreaseValueMultiplier", defaultIceDecreaseValueMultiplier)(
        "defaultFireDecreaseValueMultiplier", defaultFireDecreaseValueMultiplier);
    f("defaultFireMeterMinDamage", defaultFireMeterMinDamage)("defaultFireMeterMaxDamage", defaultFireMeterMaxDamage);
    f("speedOfPieceFollowingMouse", speedOfPieceFollowingMouse)("maxBoardShufflesAllowed", maxBoardShufflesAllowed)(
        "nonMovableTilesScale", nonMovableTilesScale);
    f("destroyTileTrigger", destroyTileTrigger)("resetTileTrigger", resetTileTrigger)("animationConfig",
                                                                                      animationConfig);
}

// Looks the manager up on each call instead of keeping the result, so a config that is set later
// or replaced is picked up. Null covers both a missing manager and a manager without a config.
const M3_MainConfig* M3_MainConfig::Current() {
    const M3_ConfigManager* config = M3_Managers::ConfigManager();
    return config ? config->MainConfig.get() : nullptr;
}

void M3_MainConfig::start() {
    // Without a config manager at this moment nothing is stored, and start does not try again. A
    // config stored earlier is replaced, so the last one to start wins.
    if (M3_ConfigManager* config = M3_Managers::ConfigManager()) config->MainConfig = this;
}

}  // namespace Match3
