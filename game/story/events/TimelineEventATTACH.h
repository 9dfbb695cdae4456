#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

class ROOT_Movement;

// Makes objects follow a master's movement: each slave's transform moves by the master's displacement,
// and a slave with its own mover takes the master as its master. It finishes in the frame it plays.
class TimelineEventATTACH : public TimelineEvent {
public:
    void Init(const std::string& master, const std::vector<std::string>& slaves);

    void Skip() override;

    // The active object of the name; prompts that there is none, with the name, and gives none.
    static engine::GameObject* FindNamed(const std::string& name);
    // The mover of the active object of the name; prompts what is missing and gives none.
    static ROOT_Movement* FindMaster(const std::string& name);

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    // A missing master already finished the event.
    void NotPlay() override {}

private:
    std::string _masterName;
    std::vector<std::string> _slaveNames;
    engine::Ptr<ROOT_Movement> _master;
};

}  // namespace Root
