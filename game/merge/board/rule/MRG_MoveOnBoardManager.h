#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/merge/board/pieces/MRG_PieceDrag.h"

namespace engine {
class RectTransform;
}

namespace Merge {

class MRG_ClickableNode;
class MRG_NodeData;

// Drags the held piece that lies on a board cell: its view follows the pointer inside the board, its
// index follows the movable cell under it, and the group it would merge with there shines.
class MRG_MoveOnBoardManager : public engine::Component, public MRG_BoardDrag {
public:
    // The borders of the board for the current piece size and board size; no piece, no preview.
    void Init();

    // Ignored while a piece is held.
    void SetCurrentNode(MRG_NodeData& node);
    // Lets the held piece go and puts out the preview.
    void EmptyCurrentNode();
    void SetCurrentPiece(MRG_NodeData& piece) override { SetCurrentNode(piece); }
    void EndDraggingByCursor() override { EmptyCurrentNode(); }

    // A step of delta along y (x) from there would push past the up or down (right or left) border.
    bool CheckVerticalBorder(float y, float delta) const;
    bool CheckHorizontalBorder(float x, float delta) const;
    // Clamps the anchored position to the borders.
    void FixVerticalPosition(engine::RectTransform& rect) const;
    void FixHorizontalPosition(engine::RectTransform& rect) const;
    // Puts out the old preview and lights the group the held piece forms at its index (3 or more).
    void VisualizePotentialMergeItems();

    MRG_NodeData* CurrentNode() const;
    bool IsCurrentNodeSet() const { return _isCurrentNodeSet; }
    const std::vector<MRG_NodeData*>& ActualMergeGroup() const { return _actualMergeGroup; }
    float UpBorder() const { return _upBorder; }
    float DownBorder() const { return _downBorder; }
    float LeftBorder() const { return _leftBorder; }
    float RightBorder() const { return _rightBorder; }

    // One frame of the drag, past the tap time: what update runs.
    void MoveCurrentNode();

protected:
    void update() override { MoveCurrentNode(); }

private:
    void ResetShine();

    std::weak_ptr<MRG_NodeData> _currentNodeData;
    bool _isCurrentNodeSet = false;
    float _upBorder = 0;
    float _downBorder = 0;
    float _leftBorder = 0;
    float _rightBorder = 0;
    float _positionZ = 0;  // the view's world z when picked up: the pointer is projected at this depth
    // The last search's members; read only in the frame of the search.
    std::vector<MRG_NodeData*> _actualMergeGroup;
    // The views of the preview group, which may go before the next frame.
    std::vector<engine::Ptr<MRG_ClickableNode>> _previewViews;
};

}  // namespace Merge
