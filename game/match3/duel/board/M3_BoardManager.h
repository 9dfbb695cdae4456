#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/board/BoardManager.h"
#include "game/match3/base/M3_NodeTypeEnum.h"
#include "game/match3/duel/board/M3_CellSet.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {
class BoardLevelDataSheet;
class ROOT_LevelSettings;
}  // namespace Root

namespace Match3 {

class M3_GameplayCore;
class M3_Node;
class M3_NodePiece;

// The duel's board: builds its cells from the level's board sheet and settings, hands out new pieces
// (predetermined ones first, then by weight), repairs the starting board, refills emptied cells and
// reshuffles. Runs, destruction and the cascade's board steps are here too.
class M3_BoardManager : public Mechanics::BoardManager {
public:
    engine::Ptr<engine::GameObject> chessBackgroundOneTemplate;
    engine::Ptr<engine::GameObject> chessBackgroundTwoTemplate;
    engine::Ptr<engine::GameObject> _boardBorderLineTemplate;    // from the mode's config when unset
    engine::Ptr<engine::GameObject> _boardBorderCornerTemplate;  // from the mode's config when unset

    std::map<M3_NodeTypeEnum, int32_t> ProbabiltyOfSpawningEachPiece;
    std::vector<M3_NodeTypeEnum> _valueRandomList;          // the bag: one entry per unit of weight
    std::deque<M3_NodeTypeEnum> _predeterminedSpawnValues;  // handed out before any random kind
    // Per column, how far above the board the next new piece starts.
    std::vector<int32_t> _spawnedIndexArray;
    // Cells whose destruction is under way: a destruction never starts on one (specials hitting specials).
    M3_CellSet _markedForDestruction;
    int32_t _defaultPieceSpawnProbability = 1;
    const Root::BoardLevelDataSheet* _m3LevelDataSheet = nullptr;  // owned by the level manager
    engine::Ptr<M3_GameplayCore> _gameplayCore;
    // Cells the board sheet names: kept while the starting board is repaired.
    std::vector<engine::Vector2Int> _predeterminedBoardValues;
    // Pieces highlighted as movable.
    std::vector<engine::Ptr<M3_NodePiece>> PotentialMoves;

    // A count in digits followed by a kind name ("3Fire").
    static constexpr const char* PIECE_TYPE_PAT = R"((\d+)([^\d\W]+))";

    void fields(engine::Fields& f) override;

    // Keeps the core and the level's board sheet (none outside a level), prepares the piece pool and
    // takes the config's outline templates when unset.
    void Init(M3_GameplayCore* gameplayCore, const Root::BoardLevelDataSheet* levelDataSheet);
    // The weights and the predetermined queue of a level; tileKinds are the Tiles sheet's kinds in order.
    void UpdatePiecesSpawnProbability(const std::map<std::string, std::string>& settings,
                                      const std::vector<M3_NodeTypeEnum>& tileKinds);
    void UpdatePiecesSpawnProbability(const Root::ROOT_LevelSettings& settings,
                                      const std::vector<M3_NodeTypeEnum>& tileKinds);
    void InitBoard() override;
    void InstantiateBoard() override;

    // The next predetermined kind, else a random one from the bag.
    M3_NodeTypeEnum GetNextPiece();
    M3_NodeTypeEnum GetRandomPiece();
    int32_t GetPieceSpawnProbabilityByType(M3_NodeTypeEnum type) const;

    // Removes every run from the board, keeping the sheet's cells while it can.
    void VerifyBoard() override;

    // A piece of the kind placed in the node's cell at once.
    M3_NodePiece* SpawnNewPiece(M3_NodeTypeEnum nodeType, M3_Node& nodeToAssign);
    // A piece of the kind belonging to the node, starting at spawnIndex (it moves there later).
    M3_NodePiece* SpawnNewPiece(M3_NodeTypeEnum nodeType, M3_Node& nodeToAssign, engine::Vector2Int spawnIndex);

    // None outside the board.
    M3_NodeTypeEnum GetValueAtPoint(engine::Vector2Int point) const;
    // The value alone; ignored outside the board.
    void SetValueAtPoint(engine::Vector2Int point, M3_NodeTypeEnum value);
    // The values alone (possible moves are tried so).
    void SwapNodesValues(engine::Vector2Int one, engine::Vector2Int two);
    // A new piece of the kind in place of the cell's; ignored outside the board.
    void ForceChangeValueAtPoint(engine::Vector2Int point, M3_NodeTypeEnum value);
    // None outside the board.
    M3_Node* GetNodeAt(int x, int y) const;
    M3_Node* GetMatch3NodeAtPoint(engine::Vector2Int point) const;
    int CountNumberOfNodesOfSelectedType(M3_NodeTypeEnum type) const;
    M3_CellSet GetAllNodesOfType(M3_NodeTypeEnum type) const;
    // The nearest cell, row by row from the top, for which the predicate holds; index when none.
    engine::Vector2Int FindNearestNodeByPredicate(engine::Vector2Int index,
                                                  const std::function<bool(const M3_Node&)>& predicate,
                                                  bool& success) const;

    // One refill pass; true when it filled a cell (a hole no piece can reach does not count, or the cascade
    // would wait on it for ever). Starts the cascade when the board is still.
    bool FillEmptyNodesDown();
    bool CheckIfCanBeFilledVertically(engine::Vector2Int point) const;
    void ReassignNodePiece(engine::Vector2Int assignToPoint, engine::Vector2Int assignFromPoint);

    engine::Routine EmptyBoard(bool forceDestroy);
    void RefillBoard();
    // Empties the board at once and refills it (the board-reset spell).
    void ResetBoard();
    // At the level's end: pieces go back to the pool, backgrounds and outline are destroyed.
    void ClearBoard();

    void DrawBoardOutline();

    // The destroyed piece's image flies from its cell to the target.
    void DestroyPieceAnimate(engine::Vector2Int point, engine::RectTransform* target);

    void HighlightPotentialMoves();
    void HidePotentialMoves();

    // Every cell of a run of three or more: rows first, then columns.
    M3_CellSet GetAllConnectedPiecesVer2() const;
    // The same into a reused set (cleared first), without allocating once it has grown.
    void GetAllConnectedPiecesVer2(M3_CellSet& connected) const;
    // Whether the cell lies in a run of three or more of its row or column.
    bool IsPartOfRun(engine::Vector2Int point) const;

    void DestroyPieceAtPoint(engine::Vector2Int point, int groupSize);
    void DestroyPieceLine(engine::Vector2Int point, bool horizontal);
    void DestroySurroundingPieces(engine::Vector2Int point, int radius);

protected:
    std::unique_ptr<Mechanics::NodeData> CreateNode() override;

private:
    void DrawBorderLine(M3_Node& node, engine::Vector2 anchor, engine::Vector2 offset, bool turned);
    void DrawBorderCorner(M3_Node& node, engine::Vector2 anchor, engine::Vector2 offset);
    // An outline piece under the cell's background, anchored at the point; none without both.
    engine::RectTransform* PlaceOutlinePiece(M3_Node& node, const engine::GameObject* pattern, engine::Vector2 anchor,
                                             engine::Vector2 offset);
    // The kinds from Skull up to the last template kind with a weight, not yet tried; Empty when none.
    M3_NodeTypeEnum NewValue(const std::vector<M3_NodeTypeEnum>& tried);
    // Leaves the sheet's cells out of the repair; when only they remain, they may change after all.
    void KeepSheetCells(M3_CellSet& candidates);
    // Tries new kinds at the cell until it is in no run; false, with its kind back, when none serves.
    bool RepairCell(engine::Vector2Int point);
    void CheckSpawnableKinds() const;
    void ReadPredeterminedSpawnValues(const std::string& text);
    // The kind the board sheet gives the cell, or the next piece for an empty one.
    M3_NodeTypeEnum SheetKindAt(int x, int y);
    float PieceSize() const;
    // The cell gets an Empty piece; its old piece is left to its destroy animation.
    void EmptyCell(M3_Node& node);
    // Every cell but holes gets an Empty piece; the old pieces go back to the pool at once, or into
    // leaving with a target below the board.
    void EmptyAllCells(std::vector<engine::Ptr<M3_NodePiece>>* leaving);
    // Whether the cell was given a piece.
    bool FillVertically(engine::Vector2Int point);
    bool FillDiagonally(engine::Vector2Int point);
    // A new piece for the node that starts above the board, over those of its column on their way.
    M3_NodePiece* SpawnAbove(M3_Node& node);

    bool _randomBagEmptyLogged = false;
    // Reused by every refill pass.
    std::vector<int> _refillVertical;
    std::vector<int> _refillDiagonal;
};

}  // namespace Match3
