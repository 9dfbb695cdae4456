/*
 * Ends the run as soon as a button is released, passing false to the finish call.
 */
#include "game/minigames/press/MinigameClickButton.h"

#include "engine/data/type_registry.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameClickButton, Minigames::LeafMinigame)

void MinigameClickButton::OnButtonUp(Root::MinigameElement* /*button*/) { OnMinigameFinish(false); }

}  // namespace Minigames
