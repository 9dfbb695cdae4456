/*
 * Gives an actor an operative component, in the level's first free operative slot.
 * TryPrepareForPlay does the work through MakeOperative, which can bring the actor into the scene
 * if it is not there yet. A missing slot, actor or spawn makes the preparation fail. Play and
 * NotPlay have nothing left to do but finish the row.
 */
#include "game/timemanagement/flow/timeline/TimelineEventINITPC.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/timemanagement/base/TM_CONSTANTS.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/targets/SpawnPoint.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINITPC, Root::TimelineEvent)

namespace {
using Actors = TM_TimelineActors;
}  // namespace

void TimelineEventINITPC::Init(const std::string& actorParameters) {
    const Root::FUNCTIONS::TimelineParams params =
        Root::FUNCTIONS::GetTimelineParams(actorParameters, Actors::ACTOR_NAME_KEY);
    _actor = params.at(Actors::ACTOR_NAME_KEY);
    _ignoreIdleAnimation = params.contains(TM_CONSTANTS::IDLE_ANIMATION_IGNORE);
}

void TimelineEventINITPC::Skip() { TryPlaying(); }

bool TimelineEventINITPC::TryPrepareForPlay() {
    TM_LevelManager* levelManager = TM_Managers::LevelManager();
    // No level manager is treated like a full team: slot becomes -1 and the row fails before any
    // actor is touched.
    const int slot = levelManager ? Actors::FirstFreeSlot(levelManager->operatives) : -1;
    if (slot < 0) {
        Root::ROOT_DebugManager::TimelineError(Actors::ALL_OPERATIVE_SLOTS_TAKEN, _actor, this);
        return false;
    }
    bool isNew = false;
    TM_Operative* operative = MakeOperative(isNew);
    if (!operative) {
        Root::ROOT_DebugManager::TimelineError("Operative was not initialized!", _actor, this);
        return false;
    }
    // Only a new operative is written to the slot; slot 0 means role 0 and entry 0. One that
    // existed before is just idled again.
    if (isNew) {
        operative->role = static_cast<TM_OperativeRole>(slot);
        levelManager->operatives[static_cast<size_t>(slot)] = operative;
    }
    operative->Idle();
    return true;
}

TM_Operative* TimelineEventINITPC::MakeOperative(bool& isNew) {
    engine::GameObject* object = Actors::SpawnedOrNewActor(_actor, this);
    if (!object) return nullptr;
    Actors::PutUnderOperatives(*object);
    const SpawnPoint* spawn = Actors::FindOperativeSpawn(_actor, this);
    if (!spawn) return nullptr;
    // An existing operative is returned untouched, so the row's idle animation flag does not reach
    // it and isNew stays false.
    if (TM_Operative* existing = object->getComponent<TM_Operative>()) return existing;
    Root::ROOT_MovementGraphNode* node = Actors::ReplaceWalker(*object);
    TM_Operative* operative = object->addComponent<TM_Operative>();
    // The flag is set before Init and before the caller's Idle, so it is in place when either
    // runs.
    operative->ignoreIdleAnimation = _ignoreIdleAnimation;
    operative->Init();
    // An actor that was already walking stays at its node; otherwise it starts at the spawn.
    Actors::StandOn(*operative, node ? node : spawn->spawn.get());
    isNew = true;
    return operative;
}

void TimelineEventINITPC::Play() { Finish(); }

void TimelineEventINITPC::NotPlay() { Finish(); }

}  // namespace TimeManagement
