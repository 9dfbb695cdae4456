#pragma once

#include <functional>

namespace Match3 {

class M3_Character;

// Whoever finds a duellist dead asks the level's finish to end the duel: the winner, an action the finish
// accepts, and the delay in seconds of game time. Nothing happens in a scene without a level finish.
void M3_AskEndOfDuel(M3_Character* winner, std::function<void()> continueAction, float delay);
// The duel's end has been reported and not yet cleared.
bool M3_IsEndOfDuelInProgress();

}  // namespace Match3
