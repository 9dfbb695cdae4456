#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/merge/board/pieces/MRG_PieceDrag.h"

namespace engine {
class Transform;
}

namespace Root {
class BoardPlaceholderData;
}

namespace Merge {

class MRG_NodeData;

// Drags the held piece that is not on a cell (waiting beside the board, or flying): its view follows
// the pointer, kept inside the board placeholder's borders unless it may leave the screen.
class MRG_MoveOnScreenManager : public engine::Component, public MRG_ScreenDrag {
public:
    bool CanLeaveScreen = false;  // the held piece may go past the borders
    float PositionZ = 0;          // the view's world z when picked up: the pointer is projected at this depth

    void Init() { PositionZ = 0; }

    // Ignored while a piece is held.
    void SetCurrentNode(MRG_NodeData& node, bool canLeaveScreen);
    void EmptyCurrentNode();
    void SetCurrentPiece(MRG_NodeData& piece, bool canLeaveScreen) override { SetCurrentNode(piece, canLeaveScreen); }
    void EndDraggingByCursor() override { EmptyCurrentNode(); }

    // A step of delta from the view's world y (x) would push past the top or bottom (right or left) border.
    bool ReachVerticalBorder(float y, float delta) const;
    bool ReachHorizontalBorder(float x, float delta) const;
    // Clamp the view's world position to the borders; a clamped view comes to z 0.
    void FixVerticalPosition(engine::Transform& view) const;
    void FixHorizontalPosition(engine::Transform& view) const;

    MRG_NodeData* CurrentNodeData() const;
    bool IsCurrentNodeSet() const { return isCurrentNodeSet; }

    // One frame of the drag: what update runs.
    void MoveCurrentNode();

protected:
    void update() override { MoveCurrentNode(); }

private:
    static const Root::BoardPlaceholderData* Borders();

    std::weak_ptr<MRG_NodeData> _currentNodeData;
    bool isCurrentNodeSet = false;
};

}  // namespace Merge
