/*
 * Moves an already spawned character to a world position in one step. TryPrepareForPlay finds the
 * object through the launcher's map and keeps it in _actorObject. Play and its helpers use that
 * handle and its actor component without testing them, so they may run only after a successful
 * preparation. The walker is reset last, so that its nodes match the new place.
 */
#include "game/story/events/TimelineEventTELEPORT.h"

#include <queue>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventTELEPORT, Root::TimelineEvent)

void TimelineEventTELEPORT::Init(const std::string& actorName, engine::Vector3 place, const std::string& animationName,
                                 ROOT_PathTarget* pt) {
    if (actorName.empty()) {
        ROOT_DebugManager::TimelineError("Actor name for TELEPORT cannot be empty", "", this);
        return;
    }
    _actor = actorName;
    _place = place;
    _animationName = animationName;
    _pathTarget = pt;
}

bool TimelineEventTELEPORT::TryPrepareForPlay() {
    // A nameless row reported itself when it was made.
    if (_actor.empty()) return false;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // The key is tested first because at() throws when it is missing.
    if (!launcher || !launcher->SpawnedActors.contains(_actor)) {
        ROOT_DebugManager::TimelineError("Actor not spawned", _actor, this);
        return false;
    }
    _actorObject = launcher->SpawnedActors.at(_actor);
    // A name can still be listed while its handle is empty, so this case is tested and reported
    // separately.
    if (!_actorObject) {
        ROOT_DebugManager::TimelineError("Actor is not in the scene", _actor, this);
        return false;
    }
    if (!_actorObject->getComponent<ROOT_Actor>()) {
        ROOT_DebugManager::TimelineError("Actor hasn't actor component", _actor, this);
        _actorObject = nullptr;
        return false;
    }
    return true;
}

void TimelineEventTELEPORT::NotPlay() { Finish(); }

void TimelineEventTELEPORT::Play() {
    // Movement stops before the position is set; a walk still under way could otherwise carry the
    // character away from the new place.
    if (ROOT_Movement* movement = _actorObject->getComponent<ROOT_Movement>()) movement->Stop();
    _actorObject->transform().setPosition(_place);
    PlayAnimation();
    PlaceWalker();
    Finish();
}

void TimelineEventTELEPORT::Skip() {
    // The jump is made on a skip as well, so that later rows find the character where the story
    // put it.
    TryPlaying();
    SetStarted(true);
    Finish();
}

void TimelineEventTELEPORT::PlayAnimation() {
    ROOT_Actor& actor = *_actorObject->getComponent<ROOT_Actor>();
    if (_animationName.empty()) {
        actor.ClearAnimation();
        return;
    }
    // A sequence of one entry, played with the looping flag, repeats this single animation.
    std::queue<std::string> alone;
    alone.push(_animationName);
    actor.PlaySequence(alone, true);
}

void TimelineEventTELEPORT::PlaceWalker() {
    ROOT_PathWalker* walker = _actorObject->getComponent<ROOT_PathWalker>();
    if (!walker) walker = _actorObject->addComponent<ROOT_PathWalker>();
    walker->setEnabled(true);
    if (!_pathTarget) {
        // A grid place belongs to no node, so the nodes of an earlier path target are cleared; the
        // walker would otherwise still count as standing there.
        walker->SetNodes(nullptr, nullptr);
        return;
    }
    if (Chair* seat = _pathTarget->seat.get()) seat->Sit(*_actorObject->getComponent<ROOT_Actor>());
    ROOT_MovementGraphNode* node = _pathTarget->node.get();
    walker->SetNodes(node, node);
}

}  // namespace Root
