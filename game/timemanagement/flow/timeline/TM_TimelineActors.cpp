/*
 * Finds, creates and places the characters that timeline rows turn into people of the level.
 * Lookups go through the level launcher: its spawned actors by name first, then its templates, and
 * a newly made actor is written back there so the next row with the same name gets the same
 * object. ReplaceWalker and StandOn belong together: the first takes the node from the old walker,
 * the second puts the new walker on it. Missing launchers, components and scene objects end in
 * null or in no action, and a missing template or spawn marker is also reported as a timeline
 * error.
 */
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"

#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/levels/launcher/IPathTarget.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/simulation/targets/SpawnPoint.h"

namespace TimeManagement {

engine::GameObject* TM_TimelineActors::SpawnedActor(const std::string& name) {
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher) return nullptr;
    // A find instead of the index operator, so that asking for an unknown name does not leave an
    // empty entry in the level's map.
    const auto found = launcher->SpawnedActors.find(name);
    return found == launcher->SpawnedActors.end() ? nullptr : found->second.get();
}

engine::GameObject* TM_TimelineActors::InstantiateTemplate(const std::string& name) {
    Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    engine::GameObject* actorTemplate = launcher ? launcher->GetActorTemplate(name) : nullptr;
    return actorTemplate ? engine::instantiate(*actorTemplate) : nullptr;
}

engine::GameObject* TM_TimelineActors::SpawnedOrNewActor(const std::string& name, const Root::TimelineEvent* te) {
    if (engine::GameObject* spawned = SpawnedActor(name)) return spawned;
    engine::GameObject* object = InstantiateTemplate(name);
    if (!object) {
        Root::ROOT_DebugManager::TimelineError(NO_TEMPLATE, name, te);
        return nullptr;
    }
    Root::FUNCTIONS::CustomizeName(object, name);
    InitActor(*object, "");
    if (Root::ROOT_Timeline* current = Root::ROOT_Timeline::Current()) current->SpawnedActors.push_back(name);
    // The launcher exists here, since the template came from it. Assigning also replaces an entry
    // whose object is gone, which SpawnedActor reports as null.
    Root::Managers::LevelLauncher()->SpawnedActors[name] = object;
    return object;
}

Root::ROOT_MovementGraphNode* TM_TimelineActors::ReplaceWalker(engine::GameObject& object) {
    Root::ROOT_PathWalker* walker = object.getComponent<Root::ROOT_PathWalker>();
    if (!walker) return nullptr;
    // The node has to be read while the walker still exists. It may be null, which StandOn
    // accepts.
    Root::ROOT_MovementGraphNode* node = walker->Previous();
    engine::destroy(*walker);
    return node;
}

void TM_TimelineActors::StandOn(Root::ROOT_PathWalker& walker, Root::ROOT_MovementGraphNode* node) {
    if (!node) return;
    walker.SetNodes(node, node);
    walker.MoveToCurrentTarget();
}

void TM_TimelineActors::InitActor(engine::GameObject& object, const std::string& name) {
    if (Root::ROOT_Actor* actor = object.getComponent<Root::ROOT_Actor>()) actor->Init("", name);
}

Root::ROOT_PathTarget* TM_TimelineActors::FindPathTarget(const std::string& name, bool includeInactive) {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher) return nullptr;
    // The name search works on a list of components, so the interface pointers are converted
    // first. The cast at the end gives null when the name belongs to another kind of path target.
    std::vector<engine::Ptr<engine::Component>> targets;
    for (const engine::Ptr<Root::IPathTarget>& target : launcher->PathTargets) {
        targets.push_back(target.cast<engine::Component>());
    }
    engine::Component* found = includeInactive ? Root::FUNCTIONS::FindListElementByName(&targets, name)
                                               : Root::FUNCTIONS::FindActiveListElementByName(&targets, name);
    return dynamic_cast<Root::ROOT_PathTarget*>(found);
}

void TM_TimelineActors::PutUnderOperatives(engine::GameObject& object) {
    if (engine::GameObject* operatives = engine::findObject("Operatives")) object.setParent(operatives);
}

SpawnPoint* TM_TimelineActors::FindOperativeSpawn(const std::string& actor, const Root::TimelineEvent* te) {
    // For the actor "Cook" the scene must hold an object "Spawn_Cook". A missing object and an
    // object without the SpawnPoint component are reported as different errors.
    const std::string name = "Spawn_" + actor;
    engine::GameObject* object = engine::findObject(name);
    if (!object) {
        Root::ROOT_DebugManager::TimelineError("Spawn object is missing from the scene", name, te);
        return nullptr;
    }
    SpawnPoint* spawn = object->getComponent<SpawnPoint>();
    if (!spawn) Root::ROOT_DebugManager::TimelineError("Spawn object has no SpawnPoint", name, te);
    return spawn;
}

}  // namespace TimeManagement
