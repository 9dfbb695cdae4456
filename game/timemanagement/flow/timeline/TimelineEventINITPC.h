#pragma once

#include <string>

#include "game/story/timeline/TimelineEvent.h"

namespace TimeManagement {

class TM_Operative;

// Makes an actor the player's worker or a helper worker, in the first free operative slot, at its spawn.
class TimelineEventINITPC : public Root::TimelineEvent {
public:
    // The actor cell: the actor's name with optional parameters ("igi": no idle animations).
    void Init(const std::string& actorParameters);

    void Skip() override;

    const std::string& Actor() const { return _actor; }
    bool IgnoreIdleAnimation() const { return _ignoreIdleAnimation; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

private:
    // The actor's operative: the one it already is, or a new one on its spawn (isNew set).
    TM_Operative* MakeOperative(bool& isNew);

    std::string _actor;
    bool _ignoreIdleAnimation = false;
};

}  // namespace TimeManagement
