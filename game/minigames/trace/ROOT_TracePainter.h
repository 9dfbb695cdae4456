#pragma once

#include "game/levels/modes/MinigameElement.h"

namespace Minigames {

// The object the player drags over a trace shape. Its body is made kinematic so that it reports contacts
// with the painting triggers and with the shapes' solid outlines while the player moves it.
class ROOT_TracePainter : public Root::MinigameElementButton {
protected:
    void awake() override;
};

}  // namespace Minigames
