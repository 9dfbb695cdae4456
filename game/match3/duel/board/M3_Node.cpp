#include "game/match3/duel/board/M3_Node.h"

#include "engine/ui/rect_transform.h"

namespace Match3 {

M3_NodePiece* M3_Node::GetPiece(bool& returnNull) const {
    returnNull = _isPieceEmpty;
    return _piece.get();
}

void M3_Node::SetPiece(M3_NodePiece& /*piece*/, bool /*isNotNull*/) {}

void M3_Node::RemovePiece() {
    value = M3_NodeTypeEnum::None;
    _isPieceEmpty = true;
    _piece = nullptr;
}

void M3_Node::AssignBackground(engine::RectTransform* background) { _nodeBackground = background; }

void M3_Node::ToggleBackground(bool /*on*/) {}

}  // namespace Match3
