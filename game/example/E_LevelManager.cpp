#include "game/example/E_LevelManager.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/example/E_GameplayCore.h"
#include "game/example/E_Unsupported.h"

namespace Example {

ENGINE_REGISTER(Example, E_LevelManager, Mechanics::BaseLevelManager)

namespace {
constexpr uint32_t STARTING_SCORE = 100;
constexpr float FADE_IN_SECONDS = 0.5f;
}

Root::ROOT_Minigame* E_LevelManager::MainGameplay() const { return FindMainGameplay(); }

E_GameplayCore* E_LevelManager::FindMainGameplay() const {
    if (!_mainGameplay) _mainGameplay = engine::findObjectOfType<E_GameplayCore>(true);
    if (_mainGameplay) _mainGameplay->gameObject().setActive(true);
    return _mainGameplay.get();
}

bool E_LevelManager::IsLevelCompleted() const {
    if (_minigameGoal) return _minigameGoal->Won();
    const E_GameplayCore* core = FindMainGameplay();
    return core && static_cast<int64_t>(core->score) >= core->star1Thresholds;
}

void E_LevelManager::Init(const Root::StoryLevelSheetData& /*storyLevel*/) {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    _minigameGoal = E_MinigameGoal::Of(launcher ? launcher->levelID : LevelID(), Model());
    if (E_GameplayCore* core = FindMainGameplay()) core->Init(Root::ROOT_Minigame::MinigameParameters{});
}

void E_LevelManager::PrepareGameplay() {
    // A minigame's level scores what the minigame pays.
    if (_minigameGoal) return;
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

void E_LevelManager::StartMechanicGameplay() {
    Root::ROOT_DebugManager::Error("Examplegameplay started.");
    // An intro over within its first frame leaves the curtain down: the gameplay lifts it.
    if (Root::ROOT_UIManager* ui = Root::Managers::UIManager()) ui->FadeIn(FADE_IN_SECONDS);
    E_GameplayCore* core = FindMainGameplay();
    if (_minigameGoal && core) StartMinigameGoal(*core);
}

void E_LevelManager::StartMinigameGoal(E_GameplayCore& core) {
    // The minigame nests into the current gameplay.
    SetCurrentGameplay(&core);
    // While it runs the framework's controllers take the input and pass it to the minigame's popup.
    SetMinigameIsActive(true);
    const engine::Ptr<E_LevelManager> self(this);
    const bool started = _minigameGoal->Start([self](bool won) {
        if (self) self->OnMinigameGoalEnd(won);
    });
    if (started) return;
    // A goal without its minigame still ends the level, as lost.
    SetMinigameIsActive(false);
    startRoutine(EndGameplayNextFrame());
}

void E_LevelManager::OnMinigameGoalEnd(bool won) {
    SetMinigameIsActive(false);
    if (!_minigameGoal) return;
    _minigameGoal->Record(won);
    // The summary shows the main gameplay's goals under its stars: the score each star of the minigame paid.
    const int perStar = _minigameGoal->ScorePerStar();
    E_GameplayCore* core = FindMainGameplay();
    if (core && perStar > 0) core->SetMinigameTimeTresholds(perStar, 2 * perStar, 3 * perStar);
    startRoutine(EndGameplayNextFrame());
}

engine::Routine E_LevelManager::EndGameplayNextFrame() {
    co_await engine::NextFrame{};
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Left meanwhile (the map, a restart): that road ends the gameplay itself.
    if (launcher && launcher->IsPlayingGameplay()) launcher->OnTransition();
}

void E_LevelManager::SkipMechanicGameplay() { Root::ROOT_DebugManager::Error("Examplegameplay skipped."); }

void E_LevelManager::FinishMechanicGameplay() { Root::ROOT_DebugManager::Error("Examplegameplay finished."); }

}  // namespace Example
