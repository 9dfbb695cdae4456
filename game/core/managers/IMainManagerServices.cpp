/*
 * Holds the main configuration's handle and the debug start data in static locals, so both can be
 * used before any main manager exists.
 */
#include "game/core/managers/IMainManagerServices.h"

#include "engine/core/object.h"
#include "game/core/config/ROOT_MainConfig.h"

namespace Root {

namespace {
engine::Ptr<ROOT_MainConfig>& mainConfig() {
    static engine::Ptr<ROOT_MainConfig> config;
    return config;
}
}  // namespace

ROOT_MainConfig* IMainManagerServices::Config() { return mainConfig().get(); }

void IMainManagerServices::SetConfig(ROOT_MainConfig* config) { mainConfig() = config; }

// Returned by reference: what one caller changes, all others see.
Root::DebugData& IMainManagerServices::DebugData() {
    static Root::DebugData data;
    return data;
}

}  // namespace Root
