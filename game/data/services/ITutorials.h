#pragma once

namespace Root {

// The tutorials as the layers below them see them: selecting a save slot starts them afresh, and
// pausing and the back action wait while one runs.
// ROOT_TutorialManager implements it.
class ITutorials {
public:
    virtual void ResetTutorials() = 0;
    // A tutorial is being activated, is current or a chain of them runs.
    virtual bool DuringTutorial() const { return false; }
    // The event tutorials are allowed to start.
    virtual void ToggleTutorials(bool /*value*/) {}

protected:
    ~ITutorials() = default;
};

}  // namespace Root
