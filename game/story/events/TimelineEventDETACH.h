#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

class ROOT_Movement;

// Frees objects from following a master's movement. It finishes in the frame it plays, and also when its
// master cannot be found.
class TimelineEventDETACH : public TimelineEvent {
public:
    void Init(const std::string& master, const std::vector<std::string>& slaves);

    void Skip() override;

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override { Finish(); }

private:
    std::string _masterName;
    std::vector<std::string> _slaveNames;
    engine::Ptr<ROOT_Movement> _master;
};

}  // namespace Root
