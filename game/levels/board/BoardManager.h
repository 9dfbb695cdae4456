#pragma once

#include <array>
#include <memory>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/data/modes/IBoardManager.h"
#include "game/levels/board/NodeGrid.h"
#include "game/levels/modes/RegisteredMechanicComponent.h"

namespace engine {
class RectTransform;
}

namespace Root {
class BoardPlaceholderData;
class ROOT_LevelSettings;
}  // namespace Root

namespace Mechanics {

// The common board of the board modes: the grid of cells and a grid of background cells, laid out from
// the current board placeholder's piece size, and the board's layers centred on that placeholder.
class BoardManager : public RegisteredMechanicComponent<IBoardManager> {
public:
    int boardSizeVertically = 12;    // rows (y)
    int boardSizeHorizontally = 12;  // columns (x)
    engine::Ptr<engine::RectTransform> boardParent;          // the board's pieces
    engine::Ptr<engine::RectTransform> outsideBoardParent;   // pieces outside the board
    engine::Ptr<engine::RectTransform> backgroundParent;     // the background cells
    engine::Ptr<engine::RectTransform> flyingObjectsParent;  // pieces in flight
    engine::Ptr<Root::BoardBordersController> _boardBordersController;

    void fields(engine::Fields& f) override;

    // The borders controller recomputes the current placeholder's position; the four layers move onto it.
    void SetBoardOnCenter() override;
    Root::BoardBordersController* BoardBordersController() const override { return _boardBordersController.get(); }

    // Measures the placeholders and builds the board. A side outside 1..MAX_BOARD_SIDE is refused with
    // the sheets' wrong-value error and nothing is built; whether the board was built.
    bool Init(int width, int height);
    // The same with the size a level's settings give.
    bool Init(const Root::ROOT_LevelSettings& settings);
    void LoadBoard();
    // Shows or hides the four layers.
    void ToggleBoard(bool showBoard);

    // Cell (0, 0) lies half a piece right of and below the board layer's origin; rows grow downwards.
    engine::Vector2 GetPositionFromPoint(int x, int y) const;
    engine::Vector2 GetPositionFromPoint(engine::Vector2Int point) const { return GetPositionFromPoint(point.x, point.y); }
    // None outside the board.
    virtual NodeData* GetNodeAtPoint(engine::Vector2Int point) const;
    NodeData* GetNodeAtPoint(int x, int y) const { return GetNodeAtPoint(engine::Vector2Int{x, y}); }
    virtual NodeData* GetBackgroundNodeAtPoint(engine::Vector2Int point) const;

    int BoardSizeVertically() const { return boardSizeVertically; }
    int BoardSizeHorizontally() const { return boardSizeHorizontally; }
    engine::RectTransform* BoardParent() const { return boardParent.get(); }
    const NodeGrid& Board() const { return _board; }
    // Allocated empty; the mode fills it.
    NodeGrid& BackgroundNodes() { return _backgroundNodes; }

protected:
    // Registers in the model of its mode only; a board outside every mode stays out, quietly.
    void start() override;

    // Allocates both grids and fills the board with new cells, row by row.
    virtual void InitBoard();
    virtual void VerifyBoard() {}
    virtual void InstantiateBoard() {}
    // The kind of cell the board is made of.
    virtual std::unique_ptr<NodeData> CreateNode() { return std::make_unique<NodeData>(); }

    void SetBoardSize(int sizeH, int sizeV);
    // The board, background and outside layers take the board's size in pieces.
    void SetBoardSize();

private:
    bool IsOnBoard(engine::Vector2Int point) const;
    Root::BoardPlaceholderData* CurrentPlaceholder() const;
    // Board, background, outside and flying layers, in this order.
    std::array<engine::RectTransform*, 4> Layers() const;

    NodeGrid _board;
    NodeGrid _backgroundNodes;
};

}  // namespace Mechanics
