#pragma once

namespace Root {

// The blocker of all input as the player profile sees it: selecting a save slot lifts it.
// ROOT_InputBlocker implements it.
class IInputBlocker {
public:
    virtual void Hide() = 0;

protected:
    ~IInputBlocker() = default;
};

}  // namespace Root
