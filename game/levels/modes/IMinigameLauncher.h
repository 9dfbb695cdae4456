#pragma once

namespace TimeManagement {

// A minigame launcher station as the time-management mode sees it: the launcher belongs to the minigames,
// a peer mode, so the level manager and the service points reach it through this interface, cast from its
// station.
class IMinigameLauncher {
public:
    virtual ~IMinigameLauncher();

    // Once per level, after the stockers: prepares the reward of a single minigame.
    virtual void Init() = 0;
    // Whether a start can run a minigame (a minigame and a reward are connected); asks quietly.
    virtual bool IsAttached() const = 0;
};

}  // namespace TimeManagement
