#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/IManager.h"

namespace Root {

class ROOT_MainConfig;

// Drives start-up and owns the game's state stack. Holds the queue of managers that ask to be
// initialised after the fixed start-up order, and the main configuration of the "config" scene.
class ROOT_MainManager : public engine::Component {
public:
    // Appends the manager to the start-up queue. Only live engine objects can be queued; a manager
    // destroyed before the drain is skipped.
    void AddManagerToInit(IManager* manager);
    // Calls Init on every queued manager in the order queued. Start-up calls it once; managers
    // queued afterwards are never initialised through the queue.
    void DrainManagersToInit();

    // The main configuration; none until the configuration manager sets it, or once it is destroyed.
    static ROOT_MainConfig* Config();
    static void SetConfig(ROOT_MainConfig* config);
    static std::string ConfigSceneName() { return "config"; }

private:
    std::deque<engine::Ptr<IManager>> _managersToInit;
    bool _managersToInitDrained = false;
};

}  // namespace Root
