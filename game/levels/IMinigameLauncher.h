#pragma once

namespace TimeManagement {

// A minigame launcher station as the mode sees it: the minigames live in a layer above, so the level
// manager and the service points reach a launcher through this interface, cast from its station.
class IMinigameLauncher {
public:
    virtual ~IMinigameLauncher();

    // Once per level, after the stockers: prepares the reward of a single minigame.
    virtual void Init() = 0;
    // Whether a start can run a minigame (a minigame and a reward are connected); asks quietly.
    virtual bool IsAttached() const = 0;
};

}  // namespace TimeManagement
