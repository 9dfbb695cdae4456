#pragma once

#include <deque>
#include <string>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

class Togglable;

// Switches a registered togglable to its row's states, or toggles attachments on the spawned actor of
// that name; made by TOGGLE and SCENE rows.
class TimelineEventTOGGLE : public TimelineEvent {
public:
    virtual void Init(const std::string& objectName, std::deque<std::string> states);

    // Skipped toggles still switch the scene.
    void Skip() override;

    const std::string& ObjectName() const { return _objectName; }
    const std::deque<std::string>& States() const { return _states; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

private:
    // True when an actor of the name took the last state.
    bool OfferStatesToActor();
    void SwitchTogglable();

    std::string _objectName;
    std::deque<std::string> _states;
    engine::Ptr<Togglable> _togglable;
};

}  // namespace Root
