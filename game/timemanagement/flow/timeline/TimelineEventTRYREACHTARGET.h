#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {
class ROOT_Actor;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

// Sends a clickable character (and the actors that go with it) along a route of path targets; the row
// does not wait for the walk.
class TimelineEventTRYREACHTARGET : public Root::TimelineEvent {
public:
    // The walker first, then its associated actors; an empty animation walks with "walk".
    void Init(const std::vector<std::string>& actors, const std::string& animation,
              const std::vector<std::string>& places);

    std::vector<engine::Ptr<Root::ROOT_Actor>> associatedActors;

    Root::ROOT_Actor* Actor() const { return _actor.get(); }
    // A place that was not found is an empty entry.
    const std::vector<engine::Ptr<Root::ROOT_PathTarget>>& Targets() const { return _targets; }
    const std::string& AnimationName() const { return _animationName; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

private:
    engine::Ptr<Root::ROOT_Actor> _actor;
    std::vector<engine::Ptr<Root::ROOT_PathTarget>> _targets;
    std::string _animationName;
};

}  // namespace TimeManagement
