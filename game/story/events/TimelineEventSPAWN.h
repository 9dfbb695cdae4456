#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Actor;
class ROOT_MovementGrid;
class ROOT_PathTarget;

// Brings one character into the scene at a grid place or a path target: the one already there under its
// name, else a copy of its template. It finishes in the frame it plays or is skipped.
class TimelineEventSPAWN : public TimelineEvent {
public:
    // At a grid place (x, y and a depth offset).
    void Init(const std::string& actorName, engine::Vector3 position, const std::string& animationName);
    // At a path target: on its seat when it has one, with a walker standing on its node.
    void Init(const std::string& actorName, ROOT_PathTarget* pathTarget, const std::string& animationName);

    void Skip() override;

    // The world position of a grid place: the grid's transform of (x, y, 0), then the depth offset added;
    // without a grid the place itself.
    static engine::Vector3 GridPlaceToWorld(const ROOT_MovementGrid* grid, engine::Vector3 place);
    // Toggles on the actor the attachments of the player's equipped togglable items, with the hand's
    // postfix where the skeleton has that variant.
    static void ToggleItemsOnPlayer(ROOT_Actor& actor);

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    // The preparation logged why; the block must not wait for a character that never comes.
    void NotPlay() override;

private:
    // Once per event; the name joins the timeline's spawned list either way.
    void SpawnOnce();
    // The object of the name: the one in the scene, else a new copy of the template; none on failure.
    engine::GameObject* FindOrInstantiate();
    void Place(engine::GameObject& object);
    void SetUpActor(engine::GameObject& object);

    std::string _actor;
    std::string _initAnimation;
    engine::Vector3 _position;
    bool _done = false;
    engine::Ptr<ROOT_PathTarget> _pathTarget;
};

}  // namespace Root
