#include "game/timemanagement/flow/hub/TM_PlayerProfile.h"

#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/profile/LevelData.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

namespace {

constexpr const char* PREMIUM_CURRENCY = "premium_currency";
constexpr const char* LEVEL_COMPLETE_SOURCE = "LevelComplete";

std::shared_ptr<Root::LevelRewardEntity> NewEntity(const std::string& id, uint32_t amount) {
    return std::make_shared<Root::LevelRewardEntity>(id, amount, false, false);
}

void MarkNewWithPremium(Root::LevelRewardEntity& entity, uint32_t amount) {
    entity.EntityNewlyEarned();
    entity.AddAdditionalReward(std::make_shared<Root::LevelRewardEntity>(PREMIUM_CURRENCY, amount, true, true));
}

Root::Difficulty CurrentDifficulty(const TM_GameplayCore* gameplay) {
    return gameplay ? gameplay->CurrentDifficulty : Root::Difficulty::Easy;
}

int PremiumForNewStar(const std::string& levelName) {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    const Root::ROOT_StoryLevelsSheet* sheet = main ? main->StoryLevelsSheet() : nullptr;
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (!sheet || !profile) return 0;
    return sheet->GetPremiumResourceForDifficulty(levelName, profile->CurrentDifficulty());
}

}  // namespace

std::shared_ptr<Root::LevelRewardData> TM_PlayerProfile::HandleScore(const std::string& levelName) {
    auto outcome = std::make_shared<Root::LevelRewardData>();
    if (const TM_GameplayCore* gameplay = Gameplay()) outcome->SetScore(gameplay->score);
    // Without the level's entry nothing can be recorded; the outcome still shows what was reached.
    if (!RootRecord(levelName)) {
        Root::ROOT_DebugManager::Error("TM_PlayerProfile: the save slot has no entry for level " + levelName +
                                       "; its stars and side objective are not recorded.");
    } else if (!GetLevelData(levelName)) {
        Root::ROOT_DebugManager::Error("TM_PlayerProfile: the save entry of level " + levelName +
                                       " has no time-management data; its critter is not recorded.");
    }
    uint32_t coins = 0;
    HandleStars(levelName, *outcome, coins);
    HandleCritter(levelName, *outcome, coins);
    HandleSideObjective(levelName, *outcome, coins);
    outcome->AddGatheredResource(Root::ROOT_ResourcesIds::Premium, coins);
    return outcome;
}

void TM_PlayerProfile::HandleStars(const std::string& levelName, Root::LevelRewardData& outcome, uint32_t& coins) {
    Root::ROOT_LevelData* record = RootRecord(levelName);
    if (!record) return;
    for (int i = 0; i < static_cast<int>(record->stars.size()); ++i) {
        auto entity = NewEntity("SummaryStar", 0);
        const int previous = record->stars[i];
        const bool changed = TrySetStar(levelName, i);
        if (CurrentlyStarReachedOnLevel(levelName, i)) {
            entity->EntityEarned();
            entity->SetAmount(1);
        }
        if (previous < 0 && changed) {
            TM_LevelManager::currentLevelScoreAnimationData.AnimateStarByIndex(i);
            const int amount = std::max(0, PremiumForNewStar(levelName));
            PayPremium(static_cast<uint32_t>(amount), "NewStarReward_", levelName, coins);
            MarkNewWithPremium(*entity, static_cast<uint32_t>(amount));
        }
        outcome.AddMainReward(entity);
    }
}

void TM_PlayerProfile::HandleCritter(const std::string& levelName, Root::LevelRewardData& outcome, uint32_t& coins) {
    auto entity = NewEntity("Critter", 1);
    const TM_GameplayCore* gameplay = Gameplay();
    if (gameplay && gameplay->CritterFound()) {
        entity->EntityEarned();
        if (TM_LevelData* data = GetLevelData(levelName)) {
            const int previous = data->critter;
            data->critter = std::max(data->critter, static_cast<int>(CurrentDifficulty(gameplay)));
            if (previous < 0) {
                TM_LevelManager::currentLevelScoreAnimationData.AnimateCritter(true);
                MarkNewWithPremium(*entity, 1);
                HandleNoCritter(levelName, coins);
            }
        }
    }
    outcome.AddBonusReward(entity, Root::RewardGroup::Second);
}

void TM_PlayerProfile::HandleNoCritter(const std::string& levelName, uint32_t& coins) {
    PayPremium(1, "CritterFoundReward_", levelName, coins);
}

void TM_PlayerProfile::HandleSideObjective(const std::string& levelName, Root::LevelRewardData& outcome,
                                           uint32_t& coins) {
    auto entity = NewEntity("Objective", 1);
    const TM_GameplayCore* gameplay = Gameplay();
    Root::ROOT_LevelData* record = RootRecord(levelName);
    if (gameplay && record && gameplay->currentSideObjective && gameplay->currentSideObjective->Success()) {
        const int previous = record->diamond;
        record->diamond = std::max(record->diamond, static_cast<int>(CurrentDifficulty(gameplay)));
        entity->EntityEarned();
        if (previous < 0) {
            if (Root::ROOT_ResourcesManager* resources = Root::Managers::ResourcesManager())
                resources->EarnResource("crowns", 1);
            TM_LevelManager::currentLevelScoreAnimationData.AnimateDiamond(true);
            MarkNewWithPremium(*entity, 1);
            HandleNoDiamondForSideObjective(levelName, coins);
        }
    }
    outcome.AddBonusReward(entity, Root::RewardGroup::Second);
}

void TM_PlayerProfile::HandleNoDiamondForSideObjective(const std::string& levelName, uint32_t& coins) {
    PayPremium(1, "SideObjectiveReward_", levelName, coins);
}

bool TM_PlayerProfile::TrySetStar(const std::string& levelName, int starIndex) {
    const TM_GameplayCore* gameplay = Gameplay();
    Root::ROOT_LevelData* record = RootRecord(levelName);
    if (!gameplay || !record || starIndex < 0) return false;
    if (static_cast<uint32_t>(starIndex) >= gameplay->starsReached) return false;
    if (starIndex >= static_cast<int>(record->stars.size())) return false;
    const int difficulty = static_cast<int>(gameplay->CurrentDifficulty);
    if (record->stars[starIndex] >= difficulty) return false;
    record->stars[starIndex] = difficulty;
    return true;
}

bool TM_PlayerProfile::CurrentlyStarReachedOnLevel(const std::string& /*levelName*/, int starIndex) {
    const TM_GameplayCore* gameplay = Gameplay();
    return gameplay && starIndex >= 0 && static_cast<uint32_t>(starIndex) < gameplay->starsReached;
}

TM_LevelData* TM_PlayerProfile::GetLevelData(const std::string& levelName) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    if (!slot) return nullptr;
    const std::shared_ptr<Root::LevelData>* entry = slot->levelsDatas.find(levelName);
    if (!entry || !*entry) return nullptr;
    return dynamic_cast<TM_LevelData*>((*entry)->MechanicData());
}

Root::ROOT_LevelData* TM_PlayerProfile::RootRecord(const std::string& levelName) {
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    return profile ? profile->GetLevelData(levelName) : nullptr;
}

TM_GameplayCore* TM_PlayerProfile::Gameplay() { return TM_Managers::MainGameplay(); }

void TM_PlayerProfile::PayPremium(uint32_t amount, const std::string& sourcePrefix, const std::string& levelName,
                                  uint32_t& coins) {
    coins += amount;
    if (Root::ROOT_ResourcesManager* resources = Root::Managers::ResourcesManager())
        resources->EarnResource(PREMIUM_CURRENCY, amount, LEVEL_COMPLETE_SOURCE, sourcePrefix + levelName);
}

namespace {
[[maybe_unused]] const bool registeredAsProfile =
    ::Mechanics::MechanicsConnector::RegisterPlayerProfileType<TM_PlayerProfile>("TM");
}  // namespace

}  // namespace TimeManagement
