#pragma once

#include "game/minigames/press/LeafMinigame.h"

namespace Minigames {

// Won by releasing any of its buttons; the popup's close releases one too. It has no time drain.
class MinigameClickButton : public LeafMinigame {
public:
    void OnUpdate(float /*deltaTime*/) override {}
    void OnButtonUp(Root::MinigameElement* button) override;
};

}  // namespace Minigames
