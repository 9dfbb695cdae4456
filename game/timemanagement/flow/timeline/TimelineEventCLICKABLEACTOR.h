#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {
class ROOT_Actor;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

// Makes a spawned character clickable: the player clicks it back to its home target.
class TimelineEventCLICKABLEACTOR : public Root::TimelineEvent {
public:
    void Init(const std::string& actor, const std::string& place, bool ignoreClicksBetweenStops);

    void Skip() override;

    Root::ROOT_Actor* Actor() const { return _actor.get(); }
    Root::ROOT_PathTarget* Target() const { return _target.get(); }
    bool IgnoreClicksBetweenStops() const { return _ignoreClicksBetweenStops; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

private:
    engine::Ptr<Root::ROOT_Actor> _actor;
    engine::Ptr<Root::ROOT_PathTarget> _target;
    bool _ignoreClicksBetweenStops = false;
};

}  // namespace TimeManagement
