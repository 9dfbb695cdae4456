#pragma once

#include <string>
#include <vector>

#include "game/story/timeline/TimelineEvent.h"

namespace TimeManagement {

// Puts a story character in place as a customer (with its followers) at a path target.
class TimelineEventINITSC : public Root::TimelineEvent {
public:
    // The customer first, then its followers; the place is a path-target name.
    void Init(const std::vector<std::string>& actors, const std::string& place);

    void Skip() override;

    const std::vector<std::string>& Actors() const { return _actors; }
    const std::string& Place() const { return _place; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

private:
    std::vector<std::string> _actors;
    std::string _place;
};

}  // namespace TimeManagement
