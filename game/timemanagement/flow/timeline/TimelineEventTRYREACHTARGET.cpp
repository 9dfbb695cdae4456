/*
 * Starts a clickable actor on a walk through a list of path targets, together with its associated
 * actors. Init looks everything up by name, so the actors must already be spawned when it runs.
 * Play hands the results to the actor's TM_ClickableActor, starts the walk and finishes.
 */
#include "game/timemanagement/flow/timeline/TimelineEventTRYREACHTARGET.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventTRYREACHTARGET, Root::TimelineEvent)

namespace {

constexpr char kNotSpawned[] = "Trying to call TRY REACH TARGET on actor, but actor is not spawned.";

// The spawned actor of the name; none, with the timeline error, when it is not spawned.
Root::ROOT_Actor* SpawnedActor(const std::string& name) {
    engine::GameObject* object = TM_TimelineActors::SpawnedActor(name);
    if (!object) {
        Root::ROOT_DebugManager::TimelineError(kNotSpawned, name);
        return nullptr;
    }
    // Null as well for an object without a ROOT_Actor, but then no error is reported.
    return object->getComponent<Root::ROOT_Actor>();
}

}  // namespace

void TimelineEventTRYREACHTARGET::Init(const std::vector<std::string>& actors, const std::string& animation,
                                       const std::vector<std::string>& places) {
    // The first name is the walker and the rest accompany it: A, B, C makes A walk with B and C
    // associated. Companions that cannot be resolved are dropped from the list.
    _actor = SpawnedActor(actors.empty() ? std::string() : actors.front());
    associatedActors.clear();
    for (size_t i = 1; i < actors.size(); ++i) {
        if (Root::ROOT_Actor* associated = SpawnedActor(actors[i])) associatedActors.emplace_back(associated);
    }
    _targets.clear();
    for (const std::string& place : places) {
        Root::ROOT_PathTarget* target = TM_TimelineActors::FindPathTarget(place);
        if (!target) Root::ROOT_DebugManager::TimelineError("Target not found", place);
        // A place that is not found still adds its null entry, so the list keeps one entry per
        // place in row order.
        _targets.emplace_back(target);
    }
    _animationName = animation.empty() ? "walk" : animation;
}

bool TimelineEventTRYREACHTARGET::TryPrepareForPlay() { return true; }

// The row does not wait for the walk.
void TimelineEventTRYREACHTARGET::Play() {
    Root::ROOT_Actor* actor = _actor.get();
    TM_ClickableActor* clickable = actor ? actor->getComponent<TM_ClickableActor>() : nullptr;
    if (clickable) {
        // The route, companions and animation must be set before TryReachTarget, which takes no
        // arguments.
        clickable->Targets = _targets;
        clickable->AssociatedActors = associatedActors;
        clickable->WalkAnimationName = _animationName;
        clickable->TryReachTarget();
    } else {
        Root::ROOT_DebugManager::TimelineError("Actor is not clickable, so it cannot walk its route",
                                               actor ? actor->gameObject().name() : std::string(), this);
    }
    Finish();
}

// The preparation never fails.
void TimelineEventTRYREACHTARGET::NotPlay() {}

}  // namespace TimeManagement
