#pragma once

#include "engine/core/component.h"
#include "game/core/IManager.h"

namespace Root {

// The in-game notification marks (badges telling the player that something new waits behind a button).
// Initialised through the main manager's queue, which it joins when it is created.
class ROOT_NotificationsManager : public engine::Component, public IManager {
public:
    void Init() override {}

protected:
    void awake() override;
};

}  // namespace Root
