/*
 * Takes a spawned actor out of the scene, either at once or after a last walk through its places.
 * TryPrepareForPlay looks the actor up and stores it, Play renames it and then starts the walk or
 * goes straight to Skip, and both ways end in Remove. Remove destroys the object and clears its
 * name from the launcher's and the timeline's registries. Since the event may finish long before
 * the walk does, Remove works from the stored Actor and not from a new lookup.
 */
#include "game/story/events/TimelineEventDESPAWN.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventDESPAWN, Root::TimelineEventACT)

namespace {

constexpr const char* kDespawnName = "ToDespawn";
constexpr const char* kNotInScene = "Actor is not in the scene";
constexpr const char* kNotSpawned = "Trying to despawn actor that has not been spawned.";

}  // namespace

bool TimelineEventDESPAWN::TryPrepareForPlay() {
    if (!HasActorName()) return false;
    engine::GameObject* object = nullptr;
    switch (LookUpActor(object)) {
        // Returns unfinished, unlike the case below; NotPlay then finishes the event, as it does
        // when there is no actor name.
        case Lookup::Missing: ROOT_DebugManager::TimelineError(kNotInScene, ActorName(), this); return false;
        case Lookup::Gone:
            Finish();
            ROOT_DebugManager::TimelineError(kNotSpawned, ActorName(), this);
            return false;
        case Lookup::Found: break;
    }
    Actor = object;
    return true;
}

void TimelineEventDESPAWN::NotPlay() {
    if (!Finished()) Finish();
}

void TimelineEventDESPAWN::Play() {
    // Renamed before the walk, so that a search by object name no longer takes the leaving actor
    // for one still in the story.
    Actor->setName(kDespawnName);
    if (Places().empty()) {
        Skip();
        return;
    }
    // The walk goes on after the event has finished; the removal waits for the arrival.
    const engine::Ptr<TimelineEventDESPAWN> self(this);
    StartWalk([self] {
        if (TimelineEventDESPAWN* event = self.get()) event->Remove();
    });
    Finish();
}

void TimelineEventDESPAWN::Skip() {
    // A skip can come before the event has played, so it is marked as started here.
    SetStarted(true);
    engine::GameObject* object = nullptr;
    const Lookup lookup = HasActorName() ? LookUpActor(object) : Lookup::Missing;
    // Finished before the outcome is examined, so a missing or gone actor cannot hold up the
    // timeline.
    Finish();
    if (!HasActorName()) return;
    if (lookup != Lookup::Found) {
        ROOT_DebugManager::TimelineError(lookup == Lookup::Missing ? kNotInScene : kNotSpawned, ActorName(), this);
        return;
    }
    Actor = object;
    object->setName(kDespawnName);
    Remove();
}

void TimelineEventDESPAWN::Remove() {
    SetStarted(true);
    engine::GameObject* object = Actor.get();
    // The actor can disappear during the walk, for example with its scene; the registries are then
    // left untouched.
    if (!object) {
        ROOT_DebugManager::TimelineError("Could not find actor: ", ActorName(), this);
        return;
    }
    if (!object->getComponent<ROOT_Actor>()) {
        ROOT_DebugManager::TimelineError("Actor is without Actor component: ", ActorName(), this);
        return;
    }
    // Asked before the destroy, while the object can still be compared with the registry entry.
    const bool ownsName = OwnsRegisteredName(*object);
    engine::destroy(*object);
    if (!ownsName) return;
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->SpawnedActors.erase(ActorName());
    if (ROOT_Timeline* timeline = Timeline()) std::erase(timeline->SpawnedActors, ActorName());
}

// A later spawn may have taken the name while this actor walked off; the name is then the newcomer's.
bool TimelineEventDESPAWN::OwnsRegisteredName(const engine::GameObject& object) const {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // With no launcher there is no entry to contradict the claim, so the timeline's list is still
    // cleared of the name.
    if (!launcher) return true;
    const auto entry = launcher->SpawnedActors.find(ActorName());
    // A missing entry, or one whose object is gone, belongs to no newcomer. Only an entry holding
    // another live object keeps the name registered.
    return entry == launcher->SpawnedActors.end() || !entry->second || entry->second.get() == &object;
}

}  // namespace Root
