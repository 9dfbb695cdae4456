/*
 * Carries out debug commands by acting directly on the gameplay core, the level manager and the
 * player's profile. The gameplay core is looked up anew for each command, and a command skips the
 * steps whose manager or object is absent. CompleteLevelEvent builds on CompleteBonuses, which in
 * turn unlocks the level. The timeline check stands apart: it changes nothing and only logs
 * warnings.
 */
#include "game/timemanagement/flow/hub/TM_DebugManager.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/destroy.h"
#include "engine/data/type_registry.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/story/events/TimelineEventACT.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_DebugManager, ::Mechanics::BaseDebugManager)

namespace {

TM_GameplayCore* MainGameplayCore() {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    return level ? level->TM_MainGameplay() : nullptr;
}

std::string CurrentLevelId() {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    return profile ? profile->CurrentLevel() : std::string();
}

}  // namespace

void TM_DebugManager::CompleteLevelEvent() {
    // Runs before the core is looked up, so the level is unlocked even when no main gameplay
    // exists.
    CompleteBonuses();
    TM_GameplayCore* core = MainGameplayCore();
    if (!core) return;
    core->OnCritterFound(CurrentLevelId());
    // The threshold is raised to at least 0 before the cast, since -1 would become 4294967295 as
    // an unsigned number. With a threshold of 1200, a score of 900 leads to an adjustment and a
    // score of 1200 is left alone.
    const auto third = static_cast<uint32_t>(std::max(core->Star3Treshold(), 0));
    if (core->Score() < third) core->AdjustScore(third);
}

void TM_DebugManager::CompleteBonuses() {
    // The flag is up for all the calls below and lowered at the end; a return added in between
    // would leave it set for later gameplay.
    Root::CONSTANTS::RUN_METHOD_FROM_DEBUG = true;
    if (TM_GameplayCore* core = MainGameplayCore()) {
        if (Root::ROOT_Objective* objective = core->CurrentSideObjective()) objective->Complete(true);
        core->OnCritterClicked();
    }
    UnlockLevel();
    Root::CONSTANTS::RUN_METHOD_FROM_DEBUG = false;
}

void TM_DebugManager::UnlockLevel() {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    Root::ROOT_LevelData* record = profile ? profile->GetLevelData(profile->CurrentLevel()) : nullptr;
    if (!record) return;
    record->unlocked = true;
    // Set together with the unlock, so the level's unlock animation counts as already shown.
    record->unlockAnimationPlayed = true;
}

void TM_DebugManager::OnForceComplete() {
    TM_GameplayCore* core = MainGameplayCore();
    if (!core) return;
    // Effects are switched off before the gameplay is marked as interrupted.
    core->SwitchVFX(false);
    core->SetAsInterrupted();
}

void TM_DebugManager::OnRewind() {
    if (TM_LevelManager* level = TM_Managers::LevelManager()) level->GameplayReset();
}

void TM_DebugManager::OnReload() {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    Root::ROOT_Minigame* current = level ? level->CurrGameplay() : nullptr;
    // Only a minigame running in place of the main gameplay is finished; when the main gameplay
    // itself is current, nothing happens.
    if (current && current != level->MainGameplay()) current->OnMinigameFinish(true);
}

void TM_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& levelID) {
    if (TM_GameplayCore* core = MainGameplayCore()) core->DebugLevelCompletion(levelID);
    if (Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile()) profile->HandleScore(levelID);
    // This is an objective attached to the manager's own object, not the core's current side
    // objective that CompleteBonuses completes.
    if (Root::ROOT_Objective* objective = gameObject().getComponent<Root::ROOT_Objective>()) engine::destroy(*objective);
}

// Compares one ACT event with the others in the list that have not finished. Each clash on the
// same actor gives its own warning, so two such events give two.
void TM_DebugManager::CheckConcurentTimelineEvents(const Root::TimelineEvent* timelineEvent,
                                                   const std::vector<Root::TimelineEvent*>& timelineEvents) {
    const auto* act = dynamic_cast<const Root::TimelineEventACT*>(timelineEvent);
    if (!act) return;
    for (const Root::TimelineEvent* other : timelineEvents) {
        const auto* otherAct = dynamic_cast<const Root::TimelineEventACT*>(other);
        // The event may itself be in the list, and without the pointer comparison it would be
        // reported as clashing with itself.
        if (!otherAct || otherAct == act || otherAct->Finished()) continue;
        if (otherAct->ActorName() != act->ActorName()) continue;
        Root::ROOT_DebugManager::TimelineWarning("Concurent ACT event on the same actor", act->ActorName(), act);
    }
}

TM_DebugManager* TM_Managers::DebugManager() { return Root::Managers::Lookup<TM_DebugManager>(); }

}  // namespace TimeManagement
