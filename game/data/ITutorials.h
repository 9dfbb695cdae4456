#pragma once

namespace Root {

// The tutorials as the player profile sees them: selecting a save slot starts them afresh.
// ROOT_TutorialManager implements it.
class ITutorials {
public:
    virtual void ResetTutorials() = 0;

protected:
    ~ITutorials() = default;
};

}  // namespace Root
