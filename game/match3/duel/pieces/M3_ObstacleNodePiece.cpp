/*
 * Registers the obstacle kind, which inherits its behaviour from M3_NodePiece.
 */
#include "game/match3/duel/pieces/M3_ObstacleNodePiece.h"

#include "engine/data/type_registry.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_ObstacleNodePiece, M3_NodePiece)

}  // namespace Match3
