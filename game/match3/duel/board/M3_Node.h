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

    // The piece; returnNull tells that it was removed.
    M3_NodePiece* GetPiece(bool& returnNull) const;
    M3_NodePiece* GetPiece() const { return _isPieceEmpty ? nullptr : _piece.get(); }
    // The node owns the piece and takes its kind; the piece takes the node's cell as its target.
    void SetPiece(M3_NodePiece& piece, bool isNotNull = true);
    // The piece is deactivated and forgotten; the value reads None.
    void RemovePiece();
    void ToggleBackground(bool on);
    void AssignBackground(engine::RectTransform* background);
    engine::RectTransform* NodeBackground() const { return _nodeBackground.get(); }
};

}  // namespace Match3
