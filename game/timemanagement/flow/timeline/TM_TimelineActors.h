#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_MovementGraphNode;
class ROOT_PathWalker;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

// How the mode's timeline rows find, make and place the characters they turn into customers, followers
// and workers.
struct TM_TimelineActors {
    TM_TimelineActors() = delete;

    // The timeline error of a character the level has no template for.
    static constexpr const char* NO_TEMPLATE = "There is no template for actor";

    // The object the level's spawned actors hold under the name; none when missing or gone.
    static engine::GameObject* SpawnedActor(const std::string& name);
    // A new copy of the name's actor template; none (logged by the launcher) without one.
    static engine::GameObject* InstantiateTemplate(const std::string& name);
    // The spawned actor, else a new copy of its template, named after the character, registered as
    // spawned in the level and in the current story timeline; none without a template (timeline error).
    static engine::GameObject* SpawnedOrNewActor(const std::string& name);
    // The node a walker of the object stands on (or left last); that walker is destroyed.
    static Root::ROOT_MovementGraphNode* ReplaceWalker(engine::GameObject& object);
    // Stands the walker on the node and puts it there; nothing without a node.
    static void StandOn(Root::ROOT_PathWalker& walker, Root::ROOT_MovementGraphNode* node);
    // Its actor without a start animation, under the name.
    static void InitActor(engine::GameObject& object, const std::string& name);
    // The level's active path target of the name, or of any activity with includeInactive.
    static Root::ROOT_PathTarget* FindPathTarget(const std::string& name, bool includeInactive = false);
};

}  // namespace TimeManagement
