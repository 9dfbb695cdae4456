#pragma once

#include "engine/core/component.h"

namespace TimeManagement {

// A minigame launcher station of the level scene, as the level manager sees it: the minigames live in a
// layer above the mode, so the level manager finds their launchers through this base and prepares each.
class IMinigameLauncher : public engine::Component {
public:
    virtual void Init() = 0;
};

}  // namespace TimeManagement
