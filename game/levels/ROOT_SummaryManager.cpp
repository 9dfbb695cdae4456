#include "game/levels/ROOT_SummaryManager.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/levels/ROOT_LevelLauncher.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SummaryManager, engine::Component)

namespace {

// The player's continue, a frame after the summary was asked for.
engine::Routine ContinueNextFrame() {
    co_await engine::NextFrame{};
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->OnTransition();
}

}  // namespace

void ROOT_SummaryManager::ShowSummaryPopup(std::shared_ptr<LevelRewardData> /*rewardData*/) {
    startRoutine(ContinueNextFrame());
}

ROOT_SummaryManager* Managers::SummaryManager() {
    return Managers::Lookup<ROOT_SummaryManager>();
}

}  // namespace Root
