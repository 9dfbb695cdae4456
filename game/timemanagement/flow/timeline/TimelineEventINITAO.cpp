/*
 * Turns an actor already in the scene into an action operative and puts it in the level's first
 * free slot. The work happens in TryPrepareForPlay, which picks the slot, has MakeOperative find
 * or build the component and then idles it. Play and NotPlay just finish the row, and Skip goes
 * through the same TryPlaying route.
 */
#include "game/timemanagement/flow/timeline/TimelineEventINITAO.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"
#include "game/timemanagement/simulation/targets/SpawnPoint.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINITAO, Root::TimelineEvent)

namespace {
using Actors = TM_TimelineActors;
}  // namespace

void TimelineEventINITAO::Init(const std::string& actorParameters, const std::string& place) {
    _actor = Root::FUNCTIONS::GetTimelineParams(actorParameters, Actors::ACTOR_NAME_KEY).at(Actors::ACTOR_NAME_KEY);
    _target = dynamic_cast<TM_ActionOperativeTarget*>(Actors::FindPathTarget(place));
    if (!_target) Error("Place not found!", place);
}

void TimelineEventINITAO::Skip() { TryPlaying(); }

// Fails only when every slot is taken; a missing actor or spawn is reported and the row goes on.
bool TimelineEventINITAO::TryPrepareForPlay() {
    TM_LevelManager* levelManager = TM_Managers::LevelManager();
    // The slot is looked for before the actor, so a row naming an existing operative also fails
    // when no slot is free. A missing level manager gives -1 and ends the same way.
    const int slot = levelManager ? Actors::FirstFreeSlot(levelManager->actionOperatives) : -1;
    if (slot < 0) {
        Error(Actors::ALL_OPERATIVE_SLOTS_TAKEN, _actor);
        return false;
    }
    bool isNew = false;
    ActionOperative* operative = MakeOperative(isNew);
    if (!operative) return true;
    // The slot number serves as both role and array index: slot 1 gives role 1 and entry 1. An
    // existing operative keeps the role and entry it has.
    if (isNew) {
        operative->role = static_cast<TM_OperativeRole>(slot);
        levelManager->actionOperatives[static_cast<size_t>(slot)] = operative;
    }
    operative->Idle();
    return true;
}

ActionOperative* TimelineEventINITAO::MakeOperative(bool& isNew) {
    engine::GameObject* object = Actors::SpawnedActor(_actor);
    if (!object) {
        Error("Could not find actor on the scene: " + _actor);
        return nullptr;
    }
    Actors::PutUnderOperatives(*object);
    const SpawnPoint* spawn = Actors::FindOperativeSpawn(_actor, this);
    if (!spawn) return nullptr;
    if (ActionOperative* existing = object->getComponent<ActionOperative>()) {
        Error(_actor + " is already an action operative!");
        return existing;
    }
    // The old walker is replaced before the new component is added; the node it returns keeps the
    // actor where it stood.
    Root::ROOT_MovementGraphNode* node = Actors::ReplaceWalker(*object);
    ActionOperative* operative = object->addComponent<ActionOperative>();
    isNew = true;
    // Without a home target the new operative skips Init and placement, yet it still takes the
    // slot because isNew is already set.
    if (!_target) {
        Error(_actor + " has not found home TM_ActionOperativeTarget!");
        return operative;
    }
    operative->Init(_target.get());
    Actors::StandOn(*operative, node ? node : spawn->spawn.get());
    return operative;
}

void TimelineEventINITAO::Play() { Finish(); }

void TimelineEventINITAO::NotPlay() { Finish(); }

void TimelineEventINITAO::Error(const std::string& message, const std::string& value) const {
    Root::ROOT_DebugManager::TimelineError(message, value, this);
}

}  // namespace TimeManagement
