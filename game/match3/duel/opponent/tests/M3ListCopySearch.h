#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/turns/CharacterMove.h"

namespace Match3::testing_support {

// The computer's search written the plain way: every node copies both lists and rates the taken moves at
// its leaves. The mask search must choose as it does; the bench times the two against each other.
inline float ListCopyAlphaBeta(const M3_Character& searcher, const std::vector<CharacterMove>& potentialMoves,
                               const std::vector<CharacterMove>& movesTaken, float alpha, float beta, int depth,
                               bool maximizingPlayer, std::optional<CharacterMove>& nextBestMove) {
    nextBestMove.emplace();
    if (potentialMoves.size() <= 1) {
        if (!movesTaken.empty()) return searcher.EvaluationOfTakenMoves(movesTaken);
        if (potentialMoves.empty()) nextBestMove.reset();
        else nextBestMove = potentialMoves.front();
        return 0;
    }
    if (depth <= 0) return searcher.EvaluationOfTakenMoves(movesTaken);
    float best = maximizingPlayer ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < potentialMoves.size(); ++i) {
        std::vector<CharacterMove> taken = movesTaken;
        taken.push_back(potentialMoves[i]);
        std::vector<CharacterMove> rest = potentialMoves;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        std::optional<CharacterMove> ignored;
        const float v = ListCopyAlphaBeta(searcher, rest, taken, alpha, beta, depth - 1, !maximizingPlayer, ignored);
        if (maximizingPlayer) {
            if (v > best) {
                best = v;
                nextBestMove = potentialMoves[i];
            }
            alpha = std::max(alpha, v);
            if (alpha >= beta) break;
        } else {
            best = std::min(best, v);
            beta = std::min(beta, v);
            if (beta <= alpha) break;
        }
    }
    return best;
}

}  // namespace Match3::testing_support
