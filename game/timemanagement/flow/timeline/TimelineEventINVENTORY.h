#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace TimeManagement {

class TM_Operative;

// Sets the tray size of the worker the row names.
class TimelineEventINVENTORY : public Root::TimelineEvent {
public:
    // Also shows the HUD's critter frame unless the tray takes the largest size, which needs its room.
    void Init(const std::string& actor, int size);

    // A skipped row still sets the size.
    void Skip() override;

    int Size() const { return _size; }
    const std::string& Actor() const { return _actor; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    // A worker that is missing leaves the event unfinished.
    void NotPlay() override {}

private:
    int _size = 0;
    std::string _actor;
    engine::Ptr<TM_Operative> _actorOperative;
};

}  // namespace TimeManagement
