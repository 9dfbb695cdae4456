#include "game/example/E_LevelManager.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/example/E_GameplayCore.h"
#include "game/example/E_Unsupported.h"

namespace Example {

ENGINE_REGISTER(Example, E_LevelManager, Mechanics::BaseLevelManager)

namespace {
constexpr uint32_t STARTING_SCORE = 100;
}

Root::ROOT_Minigame* E_LevelManager::MainGameplay() const { return FindMainGameplay(); }

E_GameplayCore* E_LevelManager::FindMainGameplay() const {
    if (!_mainGameplay) _mainGameplay = engine::findObjectOfType<E_GameplayCore>(true);
    if (_mainGameplay) _mainGameplay->gameObject().setActive(true);
    return _mainGameplay.get();
}

bool E_LevelManager::IsLevelCompleted() const {
    const E_GameplayCore* core = FindMainGameplay();
    return core && static_cast<int64_t>(core->score) >= core->star1Thresholds;
}

void E_LevelManager::Init(const Root::StoryLevelSheetData& /*storyLevel*/) {
    if (E_GameplayCore* core = FindMainGameplay()) core->Init(Root::ROOT_Minigame::MinigameParameters{});
}

void E_LevelManager::PrepareGameplay() {
    if (E_GameplayCore* core = FindMainGameplay()) core->AddScore(STARTING_SCORE, nullptr, true, false);
}

std::shared_ptr<Root::LevelRewardData> E_LevelManager::CollectRewards() {
    Root::ROOT_DebugManager::Error("Level completed.");
    return RewardData();
}

void E_LevelManager::OnLevelFailed() { Root::ROOT_DebugManager::Error("Level hard failed."); }

void E_LevelManager::Reset() { ReportNotSupported("E_LevelManager.Reset"); }

engine::Routine E_LevelManager::ReloadData() {
    ReportNotSupported("E_LevelManager.ReloadData");
    co_return;
}

void E_LevelManager::StartMechanicGameplay() { Root::ROOT_DebugManager::Error("Examplegameplay started."); }

void E_LevelManager::SkipMechanicGameplay() { Root::ROOT_DebugManager::Error("Examplegameplay skipped."); }

void E_LevelManager::FinishMechanicGameplay() { Root::ROOT_DebugManager::Error("Examplegameplay finished."); }

}  // namespace Example
