#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace TimeManagement {

class ActionOperative;
class TM_ActionOperativeTarget;

// Makes a spawned actor an action worker that works on its own from its home target.
class TimelineEventINITAO : public Root::TimelineEvent {
public:
    // The actor cell (name with optional parameters) and the home target's name.
    void Init(const std::string& actorParameters, const std::string& place);

    void Skip() override;

    const std::string& Actor() const { return _actor; }
    TM_ActionOperativeTarget* Target() const { return _target.get(); }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

private:
    // The actor's action operative: the one it already is, or a new one (isNew set).
    ActionOperative* MakeOperative(bool& isNew);
    void Error(const std::string& message, const std::string& value = "") const;

    std::string _actor;
    engine::Ptr<TM_ActionOperativeTarget> _target;
};

}  // namespace TimeManagement
