/*
 * Turns an already spawned actor into a clickable one when the timeline reaches this event. Init
 * looks up the actor and its path target by name and keeps both for Play, which adds the component
 * and registers it with the current timeline. Init must therefore come after the actor's spawn.
 */
#include "game/timemanagement/flow/timeline/TimelineEventCLICKABLEACTOR.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventCLICKABLEACTOR, Root::TimelineEvent)

void TimelineEventCLICKABLEACTOR::Init(const std::string& actor, const std::string& place,
                                       bool ignoreClicksBetweenStops) {
    engine::GameObject* object = TM_TimelineActors::SpawnedActor(actor);
    _actor = object ? object->getComponent<Root::ROOT_Actor>() : nullptr;
    // A failed lookup is only reported; Init carries on, and Play copes with the null actor.
    if (!object) {
        Root::ROOT_DebugManager::TimelineError("Trying to set clickable actor, but actor is not spawned.", actor);
    }
    _target = TM_TimelineActors::FindPathTarget(place);
    if (!_target) Root::ROOT_DebugManager::TimelineError("Target not found", place);
    _ignoreClicksBetweenStops = ignoreClicksBetweenStops;
}

// Skipping still tries to play the event instead of dropping it.
void TimelineEventCLICKABLEACTOR::Skip() { TryPlaying(); }

bool TimelineEventCLICKABLEACTOR::TryPrepareForPlay() { return true; }

void TimelineEventCLICKABLEACTOR::Play() {
    if (Root::ROOT_Actor* actor = _actor.get()) {
        auto* clickable = actor->gameObject().addComponent<TM_ClickableActor>();
        // The target may be null here if the place was not found.
        clickable->Init(_target.get(), _ignoreClicksBetweenStops);
        if (TM_Timeline* timeline = TM_Managers::Timeline()) timeline->AddClickableActor(clickable);
    }
    // Outside the actor check, so the event finishes even when there was nothing to make
    // clickable.
    Finish();
}

// The preparation never fails.
void TimelineEventCLICKABLEACTOR::NotPlay() {}

}  // namespace TimeManagement
