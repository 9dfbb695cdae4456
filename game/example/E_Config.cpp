/*
 * Registers the example mode's configuration types and, under the key "E", its spreadsheet type.
 */
#include "game/example/E_Config.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Example {

ENGINE_REGISTER(Example, E_ConfigManager, Mechanics::BaseConfigManager)
ENGINE_REGISTER(Example, E_BalanceConfig, Mechanics::BaseBalanceConfig)
ENGINE_REGISTER(Example, E_MechanicValues, Common::MechanicValues)
ENGINE_REGISTER(Example, E_BalanceManager, Mechanics::BaseBalanceManager)

void E_MechanicValues::fields(engine::Fields& f) { f("testValue1", testValue1); }

namespace {
// The flag exists for its initializer, which makes the registration call during static
// initialization; removing it as unused would drop the registration.
[[maybe_unused]] const bool registeredAsConfigSpreadsheet =
    Mechanics::MechanicsConnector::RegisterConfigSpreadSheetType<E_ConfigSpreadsheet>("E");
}

}  // namespace Example
