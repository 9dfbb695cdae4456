#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/base/math.h"
#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Match3 {

enum class M3_SpellTypeEnum : int32_t;

// One candidate move of a duellist: a swap on the board or a spell, with what it would match.
struct CharacterMove {
    std::function<void()> Move;  // performs the move
    M3_SpellTypeEnum SpellType{};  // none (0) for a board move
    M3_NodeTypeEnum MatchedNodesType = M3_NodeTypeEnum::Empty;
    int32_t MatchedPieces = 0;
    std::optional<engine::Vector2Int> PieceToMove;
    std::optional<engine::Vector2Int> DirectionToMove;

    CharacterMove() = default;
    // A board move.
    CharacterMove(std::function<void()> move, M3_NodeTypeEnum matchedNodesType, int32_t matchedPieces,
                  engine::Vector2Int pieceToMove, engine::Vector2Int directionToMove)
        : Move(std::move(move)),
          MatchedNodesType(matchedNodesType),
          MatchedPieces(matchedPieces),
          PieceToMove(pieceToMove),
          DirectionToMove(directionToMove) {}
    // A spell move.
    CharacterMove(std::function<void()> move, M3_SpellTypeEnum spellType)
        : Move(std::move(move)), SpellType(spellType) {}

    void Invoke() const {
        if (Move) Move();
    }
};

}  // namespace Match3
