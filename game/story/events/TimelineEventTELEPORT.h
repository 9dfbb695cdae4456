#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

class ROOT_PathTarget;

// Puts a spawned character at a place at once, with an animation looping there or none; at a path target
// it sits on the seat and its walker stands on the target's node. It finishes in the frame it plays.
class TimelineEventTELEPORT : public TimelineEvent {
public:
    // place is the world position; pt the path target it belongs to, or none for a grid place.
    void Init(const std::string& actorName, engine::Vector3 place, const std::string& animationName,
              ROOT_PathTarget* pt);

    void Skip() override;

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    // The preparation logged why; the block goes on without the jump.
    void NotPlay() override;

private:
    void PlayAnimation();
    void PlaceWalker();

    std::string _actor;
    engine::Ptr<engine::GameObject> _actorObject;
    engine::Vector3 _place;
    engine::Ptr<ROOT_PathTarget> _pathTarget;
    std::string _animationName;
};

}  // namespace Root
