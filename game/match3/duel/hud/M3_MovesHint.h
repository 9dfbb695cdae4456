#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "game/match3/duel/turns/CharacterMove.h"

namespace Match3 {

class M3_Character;

// Shows the player a possible move: one is chosen and kept until the turn ends, its piece hinted and
// nudged towards its swap.
class M3_MovesHint {
public:
    M3_MovesHint() = delete;

    // Once, at the level manager's start: the kept move is forgotten at every turn end.
    static void Init();
    // Keeps a random possible move of the gameplay core when it holds none; false when there is none.
    static bool ShowHint();
    // Every piece of the moves hinted.
    static void HintMoves(const std::vector<CharacterMove>& moves);
    static void OnTurnEnded(M3_Character* character);
    static const std::optional<CharacterMove>& ChosenMove();
};

}  // namespace Match3
