#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include "engine/data/type_registry.h"
#include "game/data/ROOT_TimelineSheet.h"
#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"
#include "game/timemanagement/flow/level/TM_OrdersSheet.h"
#include "game/timemanagement/simulation/stations/ItemCatalogue.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LevelManager, Mechanics::BaseLevelManager)

Common::CurrentLevelScoreAnimationData TM_LevelManager::currentLevelScoreAnimationData;

TM_LevelManager::TM_LevelManager() = default;
TM_LevelManager::~TM_LevelManager() = default;

engine::Routine TM_LevelManager::LoadLevelSheets(std::string /*levelID*/, std::string /*gameplayDocId*/,
                                                 std::string /*levelName*/, bool /*asStoryLevel*/) {
    co_return;
}

void TM_LevelManager::CompleteLevel(const std::string& levelName, bool forceComplete) {
    BaseLevelManager::CompleteLevel(levelName, forceComplete);
}

void TM_LevelManager::PauseGame(bool unpause) { BaseLevelManager::PauseGame(unpause); }
void TM_LevelManager::Pause() { BaseLevelManager::Pause(); }
void TM_LevelManager::Resume() { BaseLevelManager::Resume(); }
std::vector<std::string> TM_LevelManager::AllUsedScenes() { return {}; }
std::vector<std::string> TM_LevelManager::AllUsedThemes() { return {}; }
std::vector<std::string> TM_LevelManager::AllUsedActors() { return {}; }
bool TM_LevelManager::IsLevelCompleted() const { return false; }
bool TM_LevelManager::GameplaySheetValid() const { return false; }
float TM_LevelManager::OutroDelay() const { return 0; }
Root::ROOT_Minigame* TM_LevelManager::MainGameplay() const { return nullptr; }
std::shared_ptr<Root::LevelRewardData> TM_LevelManager::CollectRewards() { return RewardData(); }
void TM_LevelManager::OnLevelFailed() {}
void TM_LevelManager::Clear() {}
void TM_LevelManager::Init(const Root::StoryLevelSheetData& /*storyLevel*/) {}
void TM_LevelManager::PrepareGameplay() {}
void TM_LevelManager::ClearAfterGameplay() {}
void TM_LevelManager::Reset() {}
engine::Routine TM_LevelManager::ReloadData() { co_return; }

void TM_LevelManager::InitializeStockers() {}
void TM_LevelManager::InitAfterClear() {}
bool TM_LevelManager::ForceSummaryPopupSkip() { return true; }

void TM_LevelManager::PrepareComponentsForGameplay() {}
void TM_LevelManager::OrderTargetAction(TM_OrderTarget* /*orderTarget*/) {}
void TM_LevelManager::GameplayReset() {}

TM_GameplayCore* TM_LevelManager::TM_MainGameplay() const { return nullptr; }
TM_CheckoutRegister* TM_LevelManager::CheckoutRegister() { return nullptr; }
TM_Operative* TM_LevelManager::GetMainOperative() const { return nullptr; }
TM_Operative* TM_LevelManager::GetOperativeByRole(TM_OperativeRole /*role*/) const { return nullptr; }
std::vector<TM_Operative*> TM_LevelManager::GetHelpers() const { return {nullptr, nullptr, nullptr}; }
ActionOperative* TM_LevelManager::GetMainActionOperative() const { return nullptr; }
ActionOperative* TM_LevelManager::GetActionOperativeByRole(TM_OperativeRole /*role*/) const { return nullptr; }
ActionOperative* TM_LevelManager::GetActionOperativeThatIsTargeted() const { return nullptr; }
void TM_LevelManager::OnActionOperativeClicked() {}
void TM_LevelManager::OnActionOperativeTargetClicked() {}
void TM_LevelManager::OnActionOperativeTargetNotClicked() {}
Item* TM_LevelManager::GetOrderItem(const std::string& /*groupName*/) const { return nullptr; }
std::string TM_LevelManager::GetCustomerName(const std::string& /*groupName*/) const { return {}; }
int TM_LevelManager::GetPointsForItem(const std::string& /*itemName*/) const { return 0; }
std::vector<ItemMaker*> TM_LevelManager::GetItemMakersForItem(const Item* /*item*/) const { return {}; }
std::vector<ItemCooker*> TM_LevelManager::GetItemCookersForItem(const Item* /*item*/) const { return {}; }
void TM_LevelManager::AddMinigameStartIntoQueue(std::function<void()> /*action*/) {}
void TM_LevelManager::DisableCheckoutLine(TM_QueueTarget* /*disabledLine*/) {}
void TM_LevelManager::DisableOrderTargetSlots(OrderTargetSlot* /*disabledLine*/) {}

void TM_LevelManager::StartMechanicGameplay() {}
void TM_LevelManager::SkipMechanicGameplay() {}
void TM_LevelManager::FinishMechanicGameplay() {}
void TM_LevelManager::start() { BaseLevelManager::start(); }
void TM_LevelManager::onDestroy() {}

void TM_LevelManager::ResetComponents() {}
void TM_LevelManager::CreateGameplayTimeline() {}
void TM_LevelManager::OnMinigameStarted(Root::ROOT_Minigame* /*minigame*/) {}
void TM_LevelManager::OnMinigameFinished(Root::ROOT_Minigame* /*minigame*/) {}
void TM_LevelManager::CheckMinigamesInQueue() {}

}  // namespace TimeManagement
