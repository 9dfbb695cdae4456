#include "game/levels/ROOT_SummaryManager.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/levels/ROOT_LevelLauncher.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SummaryManager, engine::Component)

void ROOT_SummaryManager::ShowSummaryPopup(std::shared_ptr<LevelRewardData> /*rewardData*/) {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->OnTransition();
}

ROOT_SummaryManager* Managers::SummaryManager() {
    return Managers::Lookup<ROOT_SummaryManager>();
}

}  // namespace Root
