#pragma once

#include "engine/core/object.h"
#include "game/levels/board/NodeData.h"
#include "game/match3/base/M3_NodeTypeEnum.h"

namespace engine {
class RectTransform;
}

namespace Match3 {

class M3_NodePiece;

// One cell of the duel's board. Its value is its piece's kind, except while possible moves are tried,
// when values alone are swapped and swapped back.
class M3_Node : public Mechanics::NodeData {
public:
    M3_NodeTypeEnum value = M3_NodeTypeEnum::None;
    engine::Ptr<M3_NodePiece> _piece;
    engine::Ptr<engine::RectTransform> _nodeBackground;  // may be absent
    bool _isPieceEmpty = false;                          // set when the piece was removed
};

}  // namespace Match3
