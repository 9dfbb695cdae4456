#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/routine.h"
#include "game/levels/board/BoardManager.h"
#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_ObjectLocationEnum.h"

namespace Root {
class BoardLevelSheetData;
}

namespace Merge {

class MRG_ClickableNode;
class MRG_NodeData;

// The merge board of one level: the grid of cells with the piece on each, the views of the pieces under
// the four parent areas and the background cells under them. It lays the board out from the level's
// layout, answers the nearest-cell questions of the merge rule, producers, energy and flying objects,
// and empties cells at the end of the frame in which their pieces went. It owns every node: those on
// cells and those beside the board or in flight.
class MRG_BoardManager : public Mechanics::BoardManager {
public:
    static constexpr engine::Vector2Int OutOfBoardIndex{-1, -1};

    // Builds the board of the current level from the level manager's layout; false (logged) without one.
    bool Init();
    // Builds the board of a layout; false when the layout has no grid the board accepts.
    bool Init(const Root::BoardLevelSheetData& layout);
    // ClearBoard, Init, then the objectives start again.
    void ResetBoard();
    // Empties every cell and destroys every piece view under the four areas.
    void ClearBoard();

    // A view from the template the piece row chooses, under the location's area.
    MRG_ClickableNode* MakeNewClickableNode(MRG_NodeData& nodeData, const std::string& name,
                                            MRG_ObjectLocationEnum location);
    // Sorting order and depth of the location; changeDefault also makes it the view's resting order.
    static void SetOrderInLayer(MRG_ClickableNode& view, MRG_ObjectLocationEnum location, bool changeDefault);
    static int SortingOrderOf(MRG_ObjectLocationEnum location);

    // Nearest by Euclidean distance between indices, rows from the top and left to right; only a
    // strictly nearer cell wins, so ties go to the upper row, then the left. The point itself counts.
    engine::Vector2Int FindNearestEmptyNodeByIndex(engine::Vector2Int point, bool& found) const;
    // Locked pieces that no flying orb is about to unlock.
    engine::Vector2Int FindNearestLockedNodeByIndex(engine::Vector2Int point, bool& found) const;
    // By distance between anchored positions; (0, 0) when no cell is empty.
    engine::Vector2Int FindNearestEmptyNodeByPosition(engine::Vector2 position, bool& found) const;
    int GetEmptyNodesAmount() const;

    // Destroys the node's view now; its cell empties at the end of the frame.
    void DestroyPiece(MRG_NodeData& nodeData);
    // Empties the node's cell at the end of the frame and raises ResetNode; the view is left alone.
    void WaitAndResetNode(MRG_NodeData& nodeData);
    // A new Empty node at the node's index and position, stored on the board.
    MRG_NodeData* ResetNode(MRG_NodeData& nodeData);
    // Stores the node at its own index; a node beside the board or flying is kept, not stored.
    MRG_NodeData* SetBoardPiece(std::shared_ptr<MRG_NodeData> node);
    // Keeps a piece that is not on a cell until it lands or goes.
    MRG_NodeData* KeepOutOfBoard(std::shared_ptr<MRG_NodeData> node);
    // A share of a node that a board keeps (on a cell, beside the board or in flight); none for others.
    static std::shared_ptr<MRG_NodeData> Share(MRG_NodeData* node);
    // The Pieces sheet has a row for the id.
    static bool HasPieceRow(const std::string& id);

    // Rounds half to even on both axes.
    engine::Vector2Int GetPointFromPosition(engine::Vector2 position) const;
    // The centre of the cell under the position.
    engine::Vector2 FindNearestNode(engine::Vector2 position) const;
    engine::Vector3 GetRandomPositionOutsideBoard() const;
    int GetWidthRelativeToResolution(float width) const;
    int GetHeightRelativeToResolution(float height) const;

    MRG_NodeData* GetMergeNodeAtPoint(engine::Vector2Int point) const;
    MRG_NodeData* GetMergeBackgroundNodeAtPoint(engine::Vector2Int point) const;
    Mechanics::NodeData* GetNodeAtPoint(engine::Vector2Int point) const override;

    // The layout record of cell (x, y): row y, column x.
    const MergeLevelDataSheetObjectData* Element(engine::Vector2Int point) const;
    engine::Vector2 StartBoardSize() const { return startBoardSize; }
    const std::vector<MRG_NodeData*>& ItemsInBubble() const { return _itemsInBubble; }
    void AddItemToBubble(MRG_NodeData& node);
    void RemoveItemFromBubble(MRG_NodeData& node);

protected:
    void start() override;
    void InitBoard() override;
    void InstantiateBoard() override;

private:
    engine::Routine WaitForBoardArea();
    engine::Routine ResetAtEndOfFrame(std::shared_ptr<MRG_NodeData> node);
    size_t Offset(engine::Vector2Int point) const;
    bool Contains(engine::Vector2Int point) const;
    template <class Test>
    engine::Vector2Int FindNearestNodeByPredicate(engine::Vector2Int point, bool& found, Test test) const;
    void LayOutPieces();
    void LayOutBackground();
    void DestroyViewsUnder(engine::RectTransform* area);

    std::vector<MergeLevelDataSheetObjectData> elements;  // [y * width + x]
    engine::Vector2 startBoardSize;
    std::vector<std::shared_ptr<MRG_NodeData>> _cells;  // [y * width + x]
    std::vector<std::shared_ptr<MRG_NodeData>> _outOfBoard;
    std::vector<MRG_NodeData*> _itemsInBubble;
};

}  // namespace Merge
