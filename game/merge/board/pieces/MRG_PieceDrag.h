#pragma once

namespace Merge {

class MRG_NodeData;

// What a piece asks of the manager that moves it under the pointer while it is held. The board-move
// manager implements MRG_BoardDrag, the screen-move manager MRG_ScreenDrag; pieces find them with
// Root::Managers::Lookup.
class MRG_BoardDrag {
public:
    virtual ~MRG_BoardDrag() = default;
    virtual void SetCurrentPiece(MRG_NodeData& piece) = 0;
    virtual void EndDraggingByCursor() = 0;
};

class MRG_ScreenDrag {
public:
    virtual ~MRG_ScreenDrag() = default;
    // canLeaveScreen: only flying pieces may be dragged off the screen.
    virtual void SetCurrentPiece(MRG_NodeData& piece, bool canLeaveScreen) = 0;
    virtual void EndDraggingByCursor() = 0;
};

}  // namespace Merge
