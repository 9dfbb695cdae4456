#pragma once

#include <memory>
#include <string>

#include "game/guidance/ROOT_TutorialTriggerEvent.h"

namespace Root {

// Turns the trigger name of a tutorial row into a new trigger; a mode's manager adds its own names.
class ROOT_TutorialTriggerEventManager {
public:
    virtual ~ROOT_TutorialTriggerEventManager() = default;

    // A new trigger of the framework's kind for the name; none for a name it does not know. No framework
    // kinds exist yet, so every name is unknown here.
    virtual std::unique_ptr<ROOT_TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name);
};

}  // namespace Root
