#include "game/match3/duel/turns/M3_EndOfDuel.h"

#include <utility>

namespace Match3 {

void M3_AskEndOfDuel(M3_Character* winner, std::function<void()> continueAction, float delay) {
    (void)winner;
    (void)continueAction;
    (void)delay;
}

}  // namespace Match3
