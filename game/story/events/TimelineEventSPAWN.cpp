/*
 * Brings a named character into the scene and sets it up, both when the row plays and when it is
 * skipped. Both paths go through SpawnOnce, which finds or copies the object, places it,
 * initialises its actor and records the name on the timeline. The launcher's map of spawned actors
 * is shared state: the teleport and toggle events look characters up there by name.
 * ToggleItemsOnPlayer stands apart from this path and works on whatever actor it is given.
 */
#include "game/story/events/TimelineEventSPAWN.h"

#include <algorithm>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IPlayerInventoryManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_MovementGrid.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventSPAWN, Root::TimelineEvent)

engine::Vector3 TimelineEventSPAWN::GridPlaceToWorld(const ROOT_MovementGrid* grid, engine::Vector3 place) {
    if (!grid) return place;
    // Depth stays out of the transform so that the grid's scale or rotation cannot alter it. With
    // an unrotated grid at (10, 5, 0) scaled by 2, the place (3, 1, -4) becomes (16, 7, 0) and
    // then (16, 7, -4).
    engine::Vector3 world = grid->transform().transformPoint({place.x, place.y, 0});
    world.z += place.z;
    return world;
}

void TimelineEventSPAWN::Init(const std::string& actorName, engine::Vector3 position, const std::string& animationName) {
    _actor = actorName;
    _position = position;
    _initAnimation = animationName;
    // Clears a target left by the other overload, because Place prefers a path target to the
    // position.
    _pathTarget = nullptr;
}

void TimelineEventSPAWN::Init(const std::string& actorName, ROOT_PathTarget* pathTarget,
                              const std::string& animationName) {
    _actor = actorName;
    _pathTarget = pathTarget;
    _initAnimation = animationName;
}

// A template is required even when the character already stands in the scene, so Play is not
// reached for a name the launcher has no template for.
bool TimelineEventSPAWN::TryPrepareForPlay() {
    if (_actor.empty()) {
        ROOT_DebugManager::TimelineError("Actor name for SPAWN event cannot be empty", _actor, this);
        return false;
    }
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher || !launcher->GetActorTemplate(_actor)) {
        ROOT_DebugManager::TimelineError("Actor template does not exist", _actor, this);
        return false;
    }
    return true;
}

void TimelineEventSPAWN::Play() {
    SpawnOnce();
    Finish();
}

void TimelineEventSPAWN::NotPlay() { Finish(); }

void TimelineEventSPAWN::Skip() {
    // This path does not run TryPrepareForPlay, so a missing launcher or template is caught inside
    // FindOrInstantiate instead.
    SpawnOnce();
    SetStarted(true);
    Finish();
}

void TimelineEventSPAWN::SpawnOnce() {
    // The flag is set before the work, so a failed spawn is not tried again, and a skip after Play
    // only finishes the event.
    if (_done) return;
    _done = true;
    if (engine::GameObject* object = FindOrInstantiate()) {
        Place(*object);
        SetUpActor(*object);
    }
    if (ROOT_Timeline* timeline = Timeline()) timeline->SpawnedActors.push_back(_actor);
}

engine::GameObject* TimelineEventSPAWN::FindOrInstantiate() {
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (engine::GameObject* existing = engine::findObject(_actor)) {
        // An entry for another object (one walking off to despawn) gives way to the one of the name.
        if (launcher) {
            // The index operator adds an empty entry when the name has none, and the test below
            // then fills it.
            engine::Ptr<engine::GameObject>& entry = launcher->SpawnedActors[_actor];
            if (!entry || entry->name() != _actor) entry = existing;
        }
        return existing;
    }
    const engine::GameObject* actorTemplate = launcher ? launcher->GetActorTemplate(_actor) : nullptr;
    engine::GameObject* spawned = actorTemplate ? engine::instantiate(*actorTemplate) : nullptr;
    if (!spawned) {
        ROOT_DebugManager::TimelineError("Failed to spawn actor", _actor, this);
        return nullptr;
    }
    // The copy takes the actor's name so that a later search finds it; a second spawn row for the
    // same name then reuses this object instead of making a twin.
    spawned->setName(_actor);
    launcher->SpawnedActors[_actor] = spawned;
    return spawned;
}

void TimelineEventSPAWN::Place(engine::GameObject& object) {
    if (!_pathTarget) {
        object.transform().setPosition(GridPlaceToWorld(engine::findObjectOfType<ROOT_MovementGrid>(), _position));
        return;
    }
    const Chair* seat = _pathTarget->seat.get();
    // The seat's own position wins over the target's, so a seated character appears on the chair
    // and not beside it.
    object.transform().setPosition(seat ? seat->transform().position() : _pathTarget->transform().position());
    // A character spawned again keeps its one walker.
    ROOT_PathWalker* walker = object.getComponent<ROOT_PathWalker>();
    if (!walker) walker = object.addComponent<ROOT_PathWalker>();
    ROOT_MovementGraphNode* node = _pathTarget->node.get();
    // The same node is given twice because the character stands on it and is not on its way
    // between two nodes.
    walker->SetNodes(node, node);
}

void TimelineEventSPAWN::SetUpActor(engine::GameObject& object) {
    ROOT_Actor* actor = object.getComponent<ROOT_Actor>();
    // An object without the component stays in the scene where Place put it; only the start
    // animation and the seat are left out.
    if (!actor) {
        ROOT_DebugManager::TimelineError("Object has been found in the scene but does not have an ACTOR component: ",
                                         _actor, this);
        return;
    }
    actor->Init(_initAnimation, "");
    if (_pathTarget && _pathTarget->seat) _pathTarget->seat->Sit(*actor);
}

namespace {

// The name with the hand's postfix when the item is held in one hand and the skeleton has that variant.
std::string HandedName(const ROOT_Actor& actor, const std::string& name, SlotVisibilityType visibility) {
    std::string postfix;
    if (visibility == SlotVisibilityType::RIGHT_HAND) postfix = ROOT_PlayerInventoryManager::RIGHT_HANDED_ITEM_POSTFIX;
    if (visibility == SlotVisibilityType::LEFT_HAND) postfix = ROOT_PlayerInventoryManager::LEFT_HANDED_ITEM_POSTFIX;
    // Any visibility other than the two hands leaves the postfix empty, and the plain name is
    // used.
    if (postfix.empty() || !actor.skeletonAnimation) return name;
    const std::string handed = name + postfix;
    const engine::Skeleton& skeleton = actor.skeletonAnimation->skeleton();
    // The slot and an attachment of the same name in it must both exist. If the postfix were "_r",
    // "sword" would become "sword_r" only with both present, and would otherwise stay "sword".
    return skeleton.findSlot(handed) && skeleton.hasAttachment(handed, handed) ? handed : name;
}

}  // namespace

void TimelineEventSPAWN::ToggleItemsOnPlayer(ROOT_Actor& actor) {
    const Mechanics::MechanicsModel* mode = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const Mechanics::IPlayerInventoryManager* rules = mode ? mode->PlayerInventoryManager() : nullptr;
    const ROOT_PlayerInventoryManager* inventory = Managers::PlayerInventoryManager();
    // The actor is left as it is unless a mechanic is connected and both its inventory rules and
    // the player's inventory exist.
    if (!Mechanics::MechanicsConnector::IsMechanicConnected() || !rules || !inventory) return;
    std::vector<std::string> names;
    for (const std::string& item : inventory->GetEquipedItemsIds()) {
        if (!rules->IsItemToggable(item)) continue;
        const auto [visibility, toggles] = rules->GetToggleItemsForItem(item);
        const bool twoHanded = rules->IsItemTwoHanded(item);
        for (const std::string& toggle : toggles) {
            // Two-handed items belong to no single hand, so their names skip the search for a hand
            // variant.
            const std::string name = twoHanded ? toggle : HandedName(actor, toggle, visibility);
            // Several items can lead to the same attachment. Each name is kept once, in order of
            // first appearance, so that it is not toggled a second time.
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    }
    for (const std::string& name : names) actor.ToggleAnimationAttachment(name);
    // Attachments are applied once, after the whole list has been toggled.
    actor.SetAttachments();
}

}  // namespace Root
