#include "game/timemanagement/flow/level/TM_GameplayCore.h"

#include "engine/data/type_registry.h"
#include "game/timemanagement/flow/level/Critter.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_GameplayCore, ::Mechanics::BaseGameplayCore)

void TM_GameplayCore::Init(const MinigameParameters& parameters) { BaseGameplayCore::Init(parameters); }

void TM_GameplayCore::OnMinigameFinish(bool interrupted) { BaseGameplayCore::OnMinigameFinish(interrupted); }

void TM_GameplayCore::ToggleScoreObjects(bool show) { BaseGameplayCore::ToggleScoreObjects(show); }

void TM_GameplayCore::OnStart() {}

engine::Routine TM_GameplayCore::OnMinigameRestart() { return BaseGameplayCore::OnMinigameRestart(); }

void TM_GameplayCore::OnUpdate(float /*deltaTime*/) {}

void TM_GameplayCore::OnLateUpdate() {}

void TM_GameplayCore::Pause() { BaseGameplayCore::Pause(); }

void TM_GameplayCore::Resume() { BaseGameplayCore::Resume(); }

void TM_GameplayCore::Finish(const std::string& levelName, bool interrupted) {
    BaseGameplayCore::Finish(levelName, interrupted);
}

void TM_GameplayCore::Clear() {}

float TM_GameplayCore::GetGameplayEndDelay() const { return 0; }

void TM_GameplayCore::AddScore(uint32_t added, engine::GameObject* /*scoreSource*/, bool /*showLabel*/,
                               bool /*showScoreOnBubble*/) {
    score += added;
}

void TM_GameplayCore::AddScore(TM_Customer& /*customer*/, bool /*showScoreOnBubble*/) {}

void TM_GameplayCore::AdjustScore(uint32_t /*newScore*/) {}

void TM_GameplayCore::AddPremiumResource(uint32_t added, uint32_t stars) {
    BaseGameplayCore::AddPremiumResource(added, stars);
}

void TM_GameplayCore::SetCritterSkin() {}

void TM_GameplayCore::NotInterruptedAction() {}

uint32_t TM_GameplayCore::GetCustomerValue(TM_Customer& /*customer*/) const { return 0; }

void TM_GameplayCore::SetupStarThresholds() {}

void TM_GameplayCore::OnCritterFound(const std::string& /*levelID*/) {}

void TM_GameplayCore::EarnBonus(BonusType /*bonusType*/, const std::string& /*message*/, int /*earnedScore*/,
                                int /*seriesSize*/, engine::GameObject* /*bonusSource*/, float /*extraOffset*/) {}

void TM_GameplayCore::CheckInteractionSeries(OperativeInteractionType /*interactionType*/) {}

void TM_GameplayCore::CheckSeriesBonus(OperativeInteractionType /*interactionType*/,
                                       engine::GameObject* /*targetGO*/) {}

void TM_GameplayCore::SetRestockItemMaker(ItemMaker* /*itemMaker*/) {}

void TM_GameplayCore::ShowAllStars() {}

void TM_GameplayCore::DebugLevelCompletion(const std::string& /*levelID*/) {}

void TM_GameplayCore::HaltOperatives() {}

void TM_GameplayCore::InitStageables() {}

void TM_GameplayCore::InitNewItems() {}

void TM_GameplayCore::CritterSetup(const std::set<std::string>& /*names*/, bool /*instantShow*/,
                                   bool /*dontHide*/) {}

void TM_GameplayCore::CritterSetup(const std::vector<std::string>& /*names*/, bool /*instantShow*/,
                                   bool /*dontHide*/) {}

void TM_GameplayCore::CritterSetup(const std::string& /*names*/, bool /*instantShow*/, bool /*dontHide*/) {}

void TM_GameplayCore::SetCritterShowBlocker() {}

void TM_GameplayCore::OnCritterClicked() {}

void TM_GameplayCore::CheckStars() {}

void TM_GameplayCore::ReachStar() {}

void TM_GameplayCore::CheckLevelEndBonuses() {}

void TM_GameplayCore::SetupCritters() {}

void TM_GameplayCore::UpdateCritters(float /*deltaTime*/) {}

}  // namespace TimeManagement
