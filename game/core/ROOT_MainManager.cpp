/*
 * Runs the queued managers' Init once, first in, first out, and keeps the main configuration in
 * one slot shared by the whole program.
 */
#include "game/core/ROOT_MainManager.h"

#include "engine/data/type_registry.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_MainConfig.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainManager, engine::Component)

namespace {
// Built on first use, so it is ready even for a caller that runs during static initialisation.
engine::Ptr<ROOT_MainConfig>& mainConfig() {
    static engine::Ptr<ROOT_MainConfig> config;
    return config;
}
}  // namespace

void ROOT_MainManager::AddManagerToInit(IManager* manager) {
    engine::Ptr<IManager> handle(manager);
    if (!handle) {
        ROOT_DebugManager::Warn("ROOT_MainManager.AddManagerToInit: only a live component can be queued; the manager is ignored.");
        return;
    }
    _managersToInit.push_back(handle);
}

void ROOT_MainManager::DrainManagersToInit() {
    if (_managersToInitDrained) return;
    // Set first, so an Init that reaches start-up again does not drain a second time.
    _managersToInitDrained = true;
    while (!_managersToInit.empty()) {
        // Popped before its Init runs, so a manager queued by that Init is still reached: with A
        // and B queued and A adding C, the order is A, B, C.
        engine::Ptr<IManager> next = _managersToInit.front();
        _managersToInit.pop_front();
        if (IManager* manager = next.get()) manager->Init();
    }
}

ROOT_MainConfig* ROOT_MainManager::Config() {
    return mainConfig().get();
}

void ROOT_MainManager::SetConfig(ROOT_MainConfig* config) {
    mainConfig() = config;
}

}  // namespace Root
