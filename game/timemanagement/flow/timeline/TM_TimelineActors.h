#pragma once

#include <cstddef>
#include <string>

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_MovementGraphNode;
class ROOT_PathWalker;
class ROOT_PathTarget;
class TimelineEvent;
}  // namespace Root

namespace TimeManagement {

class SpawnPoint;

// How the mode's timeline rows find, make and place the characters they turn into customers, followers
// and workers.
struct TM_TimelineActors {
    TM_TimelineActors() = delete;

    // The timeline error of a character the level has no template for.
    static constexpr const char* NO_TEMPLATE = "There is no template for actor";
    static constexpr const char* ALL_OPERATIVE_SLOTS_TAKEN =
        "Could not spawn another operative, because all 4 operatives are already spawned";
    // The key of the actor's name among a worker row's actor parameters.
    static constexpr const char* ACTOR_NAME_KEY = "actorName";

    // The object the level's spawned actors hold under the name; none when missing or gone.
    static engine::GameObject* SpawnedActor(const std::string& name);
    // A new copy of the name's actor template; none (logged by the launcher) without one.
    static engine::GameObject* InstantiateTemplate(const std::string& name);
    // The spawned actor, else a new copy of its template, named after the character, registered as
    // spawned in the level and in the current story timeline; none without a template (timeline error).
    static engine::GameObject* SpawnedOrNewActor(const std::string& name, const Root::TimelineEvent* te);
    // The node a walker of the object stands on (or left last); that walker is destroyed.
    static Root::ROOT_MovementGraphNode* ReplaceWalker(engine::GameObject& object);
    // Stands the walker on the node and puts it there; nothing without a node.
    static void StandOn(Root::ROOT_PathWalker& walker, Root::ROOT_MovementGraphNode* node);
    // Its actor without a start animation, under the name.
    static void InitActor(engine::GameObject& object, const std::string& name);
    // The level's active path target of the name, or of any activity with includeInactive.
    static Root::ROOT_PathTarget* FindPathTarget(const std::string& name, bool includeInactive = false);

    // Workers are kept under the scene object "Operatives" when the scene has one.
    static void PutUnderOperatives(engine::GameObject& object);
    // The marker "Spawn_" + actor that gives a worker its start node; none with a timeline error.
    static SpawnPoint* FindOperativeSpawn(const std::string& actor, const Root::TimelineEvent* te);
    // The index of the first empty slot, -1 when every slot is taken.
    template <class Slots>
    static int FirstFreeSlot(const Slots& slots) {
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i]) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace TimeManagement
