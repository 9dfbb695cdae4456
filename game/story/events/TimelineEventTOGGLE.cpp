/*
 * Switches a scene object through the states of its row, or toggles attachments on a spawned actor
 * of that name. TryPrepareForPlay searches the launcher's togglables first and its spawned actors
 * second. Play goes the other way round: it offers the states to an actor and turns to the
 * togglable only when no actor took the last one. Switching uses up the state queue and lists the
 * togglable as used on both the timeline and the launcher.
 */
#include "game/story/events/TimelineEventTOGGLE.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/launcher/Togglable.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

namespace {

// The actor component of the spawned actor of that name, when there is one.
ROOT_Actor* SpawnedActor(const std::string& name) {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return nullptr;
    const auto found = launcher->SpawnedActors.find(name);
    if (found == launcher->SpawnedActors.end()) return nullptr;
    engine::GameObject* object = found->second.get();
    return object ? object->getComponent<ROOT_Actor>() : nullptr;
}

// The registry's entry of the name; none when the name is not registered.
const engine::Ptr<Togglable>* RegistryEntry(const std::string& name) {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return nullptr;
    const auto found = launcher->TogglableObjects.find(name);
    // The pointer leads into the launcher's own map, so it should be used at once and not stored.
    return found == launcher->TogglableObjects.end() ? nullptr : &found->second;
}

bool IsSpawnedActorName(const std::string& name) {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    return launcher && launcher->SpawnedActors.count(name) > 0;
}

}  // namespace

void TimelineEventTOGGLE::Init(const std::string& objectName, std::deque<std::string> states) {
    _objectName = objectName;
    _states = std::move(states);
}

bool TimelineEventTOGGLE::TryPrepareForPlay() {
    // Cleared first so that a togglable from an earlier preparation cannot be switched by mistake.
    _togglable = nullptr;
    // A null result means the name is not registered, and only then are the actors searched. A
    // registered name with an empty handle fails here, even if an actor shares the name.
    if (const engine::Ptr<Togglable>* entry = RegistryEntry(_objectName)) {
        _togglable = *entry;
        if (_togglable) return true;
        ROOT_DebugManager::TimelineWarning("Object is not togglable!", _objectName, this);
        return false;
    }
    if (IsSpawnedActorName(_objectName)) return true;
    ROOT_DebugManager::TimelineWarning("Togglable not found!", _objectName, this);
    return false;
}

void TimelineEventTOGGLE::Play() {
    if (!_togglable && _states.empty()) {
        // An actor's name without attachment names: nothing to toggle on it and no togglable to switch.
        ROOT_DebugManager::TimelineWarning("TOGGLE of an actor needs attachment names in #arg", _objectName, this);
    } else if (_states.empty() || !OfferStatesToActor()) {
        // Reached without states, or with states that no actor took; when there is no togglable
        // either, the call does nothing.
        SwitchTogglable();
    }
    // Comes after the switch, so the camera manager works from the scene as it now stands.
    if (ROOT_CameraManager* camera = Managers::CameraManager()) camera->ApplyNewLocalConfig(false);
    Finish();
}

void TimelineEventTOGGLE::NotPlay() {
    SetStarted(true);
    Finish();
}

void TimelineEventTOGGLE::Skip() { TryPlaying(); }

bool TimelineEventTOGGLE::OfferStatesToActor() {
    bool tookLast = false;
    for (const std::string& state : _states) {
        // The actor is looked up again for each state, and the result tells of the last lookup
        // alone. With states "hat" and "bag", an actor found for "bag" gives true and the
        // togglable is left alone.
        ROOT_Actor* actor = SpawnedActor(_objectName);
        tookLast = actor != nullptr;
        if (!actor) continue;
        actor->ToggleAnimationAttachment(state);
        actor->SetAttachments();
    }
    return tookLast;
}

void TimelineEventTOGGLE::SwitchTogglable() {
    Togglable* togglable = _togglable.get();
    if (!togglable) return;
    if (ROOT_Timeline* timeline = Timeline()) timeline->UsedTogglables.push_back(_togglable);
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        std::vector<engine::Ptr<Togglable>>& used = launcher->UsedTogglables;
        // Handles are compared by the object behind them, so a togglable switched by several rows
        // is listed here once, while the timeline's list gains an entry per switch.
        const bool listed = std::any_of(used.begin(), used.end(),
                                        [togglable](const engine::Ptr<Togglable>& each) { return each.get() == togglable; });
        if (!listed) used.push_back(_togglable);
    }
    if (_states.empty()) {
        togglable->Toggle("");
        return;
    }
    // States are applied in row order and removed: "open", "lit" calls Toggle twice in that order
    // and leaves the queue empty.
    while (!_states.empty()) {
        togglable->Toggle(_states.front());
        _states.pop_front();
    }
}

ENGINE_REGISTER(Root, TimelineEventTOGGLE, Root::TimelineEvent)

}  // namespace Root
