#pragma once

#include <string>
#include <vector>

#include "game/story/timeline/TimelineEvent.h"

namespace TimeManagement {

// Gives every customer character of a group (or one actor) an animation attachment state.
class TimelineEventSTATE : public Root::TimelineEvent {
public:
    // actor: a group of the Customers sheet or a plain actor name; status: the attachment suffix.
    void Init(const std::string& actor, const std::string& status);

    // A skipped row still records the states.
    void Skip() override;

    const std::vector<std::string>& ActorNames() const { return _actorNames; }
    const std::string& StatusSufix() const { return _statusSufix; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override {}

private:
    std::vector<std::string> _actorNames;
    std::string _statusSufix;
};

}  // namespace TimeManagement
