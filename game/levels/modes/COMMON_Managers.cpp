/*
 * Links the scene's board configuration to the config manager and looks up the board modes'
 * managers for callers. The configuration hands itself over in its start, so code that runs
 * earlier can still find MainConfig empty.
 */
#include "game/levels/modes/COMMON_Managers.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/board/BoardManager.h"

namespace Common {

ENGINE_REGISTER(Common, COMMON_MainConfig, engine::Component)
ENGINE_REGISTER(Common, COMMON_ConfigManager, engine::Component)
ENGINE_REGISTER(Common, COMMON_EventManager, engine::Component)

void COMMON_MainConfig::fields(engine::Fields& f) { f("maxSizeOfPiece", maxSizeOfPiece); }

void COMMON_MainConfig::start() {
    // The configuration that starts last replaces an earlier one; without a config manager nothing
    // is linked and start does not try again.
    if (COMMON_ConfigManager* configManager = COMMON_Managers::ConfigManager()) configManager->MainConfig = this;
}

void COMMON_ConfigManager::fields(engine::Fields& f) { f("MainConfig", MainConfig); }

COMMON_EventManager* COMMON_Managers::EventManager() { return Root::Managers::Lookup<COMMON_EventManager>(); }

Mechanics::BoardManager* COMMON_Managers::BoardManager() { return Root::Managers::Lookup<Mechanics::BoardManager>(); }

COMMON_ConfigManager* COMMON_Managers::ConfigManager() { return Root::Managers::Lookup<COMMON_ConfigManager>(); }

}  // namespace Common
