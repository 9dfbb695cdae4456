#pragma once

#include <string>
#include <vector>

#include "game/story/timeline/TimelineEvent.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

class TM_CustomerTarget;
class TM_StoryCustomer;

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
    void ClearEarlierWalker(engine::GameObject& object, const TM_StoryCustomer* existing);
    // Follower i stands on the start place's i-th follower target, or where it was without one.
    void AddFollowers(TM_StoryCustomer& customer, const std::vector<engine::GameObject*>& objects,
                      const TM_CustomerTarget* start);

    std::vector<std::string> _actors;
    std::string _place;
};

}  // namespace TimeManagement
