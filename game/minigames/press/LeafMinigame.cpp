/*
 * Registers the leaf base class and answers an end delay request with a logged error and 0.
 */
#include "game/minigames/press/LeafMinigame.h"

#include "engine/data/type_registry.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, LeafMinigame, Root::ROOT_Minigame)

float LeafMinigame::GetGameplayEndDelay() const {
    LogError("GetGameplayEndDelay is not supported: only a mode's main gameplay has an end delay");
    return 0;
}

}  // namespace Minigames
