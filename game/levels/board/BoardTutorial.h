#pragma once

#include <string>

#include "game/guidance/ROOT_Tutorial.h"

namespace Common {
class ClickableNode;
}

namespace Mechanics {

// A tutorial of a board mode: it presses and releases board nodes for the player's finger.
class BoardTutorial : public Root::ROOT_Tutorial {
public:
    using ROOT_Tutorial::ROOT_Tutorial;

    bool IsTutorialInteractable() const { return _isTutorialInteractable; }

    // Raise the node's pointer events.
    virtual void OnItemTutorialPointerDown(Common::ClickableNode& node);
    virtual void OnItemTutorialPointerUp(Common::ClickableNode& node);

protected:
    bool _isTutorialInteractable = true;
};

}  // namespace Mechanics
