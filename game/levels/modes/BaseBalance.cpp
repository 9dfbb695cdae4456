/*
 * Hands a mode's balance config to its config manager and then fills the defaults from the master
 * values. The routine started by start takes the two steps in order and polls before each, so late
 * managers or sheets only delay it.
 */
#include "game/levels/modes/BaseBalance.h"

#include "engine/data/enums.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseBalanceConfig, Mechanics::MechanicComponent)
ENGINE_REGISTER_ABSTRACT(Mechanics, BaseBalanceManager, Mechanics::MechanicComponent)
ENGINE_REGISTER_ABSTRACT(Mechanics, BaseConfigManager, Mechanics::MechanicComponent)

void BaseBalanceConfig::start() {
    DefaultMechanicValues = getComponent<Common::MechanicValues>();
    if (!DefaultMechanicValues) {
        Root::ROOT_DebugManager::ErrorPrompt("MechanicValues component for " + engine::enumToName(MechanicKey()) +
                                                 " is not connected to mechanic's BalanceConfig!",
                                             false);
        // Nothing could be filled without the component, so the config is not handed to the config
        // manager either.
        return;
    }
    if (Model()) startRoutine(ConnectAndFillDefaults());
}

// The config manager may have its first frame after this one, so the connection waits for it.
engine::Routine BaseBalanceConfig::ConnectAndFillDefaults() {
    co_await engine::WaitUntil{[this] { return TryConnect(); }};
    co_await engine::WaitUntil{[this] { return SheetsLoaded(); }};
    Common::MechanicValues::SetDefaultValuesFromMasterValues(MechanicKey(), DefaultMechanicValues.get(),
                                                             &_restOfMasterValues);
}

// Polled until it returns true. The manager keeps the first config it gets, so a second one of the
// same mode also ends its wait here without being stored.
bool BaseBalanceConfig::TryConnect() {
    IConfigManager* configManager = MechanicsConnector::GetMechanicsModel(MechanicKey())->ConfigManager();
    if (configManager) configManager->SetBalanceConfig(this);
    return configManager != nullptr;
}

// The profile's main sheet and the mode's own sheets must both be in; a mode without a main
// manager counts as not loaded.
bool BaseBalanceConfig::SheetsLoaded() const {
    const IMainManager* mainManager = MechanicsConnector::GetMechanicsModel(MechanicKey())->MainManager();
    return Root::ROOT_PlayerProfile::MainSpreadSheet() && mainManager && mainManager->AreSheetsLoaded();
}

void BaseConfigManager::fields(engine::Fields& f) { f("balanceConfig", balanceConfig); }

}  // namespace Mechanics
