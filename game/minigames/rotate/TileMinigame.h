#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Minigames {

// The tile minigames end one second after the win, so the player sees the solved board.
inline engine::Routine FinishAfterWin(engine::Ptr<Root::ROOT_Minigame> minigame) {
    co_await engine::WaitSeconds{1};
    if (Root::ROOT_Minigame* self = minigame.get()) self->OnMinigameFinish(false);
}

}  // namespace Minigames
