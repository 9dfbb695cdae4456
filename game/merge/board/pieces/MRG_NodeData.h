#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/levels/board/NodeData.h"
#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_Neighbour.h"
#include "game/merge/board/pieces/MRG_ObjectLocationEnum.h"
#include "game/merge/board/pieces/MRG_ObjectTypeEnum.h"

namespace Merge {

class MRG_ClickableNode;
class MRG_EnergyOrbNodeData;

// One merge board cell with its piece: the piece's row and layout record, its kind, lock and rock, and
// its reactions to the player (tap, double tap, drag and drop with the push of the piece under the
// drop). Node kinds derive from it and change some reactions; an empty cell is a node of kind Empty
// with no view. The board owns its nodes; a move in flight keeps the nodes it names alive.
class MRG_NodeData : public Mechanics::NodeData, public std::enable_shared_from_this<MRG_NodeData> {
public:
    static constexpr float TapTime = 200;               // ms: a shorter press may be a tap
    static constexpr float AfterTapRecoveryTime = 200;  // ms after TapTime until a drag follows fully

    ~MRG_NodeData() override;

    engine::Ptr<MRG_ClickableNode> clickableNode;  // none on an empty cell
    MRG_ObjectTypeEnum objectType = MRG_ObjectTypeEnum::Empty;
    bool IsRocked = false;
    bool IsVisitedByMerge = false;  // group-search mark, false between searches
    bool isStatic = false;          // ignores the pointer (holes, pieces on their way to a cell)
    bool isMergable = true;
    int64_t singlePointerDownTime = 0;  // wall clock of the last pointer down, ms since the epoch
    engine::Vector2 tapPosition;        // the view's anchored position at the last pointer down
    engine::Vector2Int oldIndex;        // the cell the piece had when last picked up or reset
    bool IsOutOfBoard = false;          // beside the board in a bubble, or flying
    // The orb flying to this locked piece, none when no orb is.
    std::weak_ptr<MRG_EnergyOrbNodeData> EnergyOrbFlyingToThisItem;
    engine::Event<> MergeSinglePiece;        // consumed by a merge
    engine::Event<> MoveToPointSinglePiece;  // sent to a cell
    // The tutorial's one-shot: run once when the piece's action ends, then cleared.
    std::function<void()> InteractableItemActionEnd;

    using Mechanics::NodeData::Init;

    // The piece's row of the Pieces sheet (a private copy); none for an empty cell or an unknown name.
    const MRG_PiecesSheetData* MergePieceData() const { return _mergePieceData ? &*_mergePieceData : nullptr; }
    const MergeLevelDataSheetObjectData& MergeObjectData() const { return _mergeObjectData; }
    // The row's id, or the empty text without a row.
    const std::string& Id() const;
    int HierarchyLevel() const;
    const std::string& Hierarchy() const;
    int LockLevel() const { return _lockLevel; }
    void SetLockLevel(int level) { _lockLevel = level; }
    bool IsLocked() const { return _lockLevel > 0; }
    bool IsMovable() const { return !IsLocked() && !IsRocked && !isStatic; }
    bool IsEmpty() const { return objectType == MRG_ObjectTypeEnum::Empty; }
    virtual std::string PieceDescription() const;
    // Less than TapTime since the last pointer down.
    bool IsDuringTap() const;
    // 0 up to TapTime after the pointer down, then rising to 1 over AfterTapRecoveryTime.
    float AfterTapRecoveryTimePercentage() const;
    // The position of the node's cell; beside the board or flying, the view's own position.
    engine::Vector2 AnchoredPosition() const override;
    MRG_ClickableNode* ClickableNode() const { return clickableNode.get(); }

    // Hooks the view's pointer events to this node, then SetDefaultValues. Kinds load their own data.
    virtual void Init();
    virtual void OnCatchBySpotlight() {}
    virtual void SetDefaultValues();
    virtual void OnPointerDown();
    void OnPointerUp();
    virtual void PointerUpOnDoubleTapNode();
    virtual void PointerUpOnNodeMove(engine::Vector2Int newIndex);
    virtual void OnOutOfBoardItemTap();
    virtual void OnInsideBoardItemTap();
    // The piece has arrived on its cell from beside the board or from flight.
    virtual void OnCatchFlyingObject();
    virtual void VisualiseCatchFlyingObject();
    // Takes over node's view and index and becomes the piece of row and record.
    virtual void SetNode(MRG_NodeData& node, const MRG_PiecesSheetData* pieceRow,
                         const MergeLevelDataSheetObjectData& layoutRecord, MRG_ObjectTypeEnum kind);
    virtual void SetSpriteForItem(const MergeLevelDataSheetObjectData& layoutRecord);

    // The view's object name: the id and "[x,y]".
    void ChangeName();
    // A piece not on a cell (beside the board or flying) at a world position; the board keeps it.
    static std::shared_ptr<MRG_NodeData> SetItemOutsideBoard(engine::Vector3 position, const std::string& id,
                                                             MRG_ObjectLocationEnum location);
    // A different node of the same kind, hierarchy and level, asked of a mergeable node with a row.
    bool IsMergableWith(const MRG_NodeData& other) const;
    // None at the board's edge.
    MRG_NodeData* GetNeighbour(MRG_Neighbour which) const;
    // UP, DOWN, LEFT, RIGHT; Empty ones only withEmpty.
    std::vector<MRG_NodeData*> GetAllNeighbours(bool withEmpty) const;
    void AbsorbEnergy(int amount);
    void VisualiseUnlockPiece();
    void VisualiseDestroyRock();
    void ShowHint();
    void IdleAnimations();
    void OnMergeSinglePiece() { MergeSinglePiece.raise(); }
    void OnMoveToPointSinglePiece() { MoveToPointSinglePiece.raise(); }
    void OnInteractableItemActionEnd();
    void EndDraggingByCursor();
    // Sends the piece to a cell. changeIndex: the board stores it there at once. moveImmediately: no
    // move, the view is placed. overrideVelocity above 0 and overrideAcceleration of 0 or more replace
    // the view's own.
    void MoveNodeToPoint(engine::Vector2Int index, std::function<void()> callback = {}, float overrideVelocity = 0,
                         float overrideAcceleration = -1, std::function<void()> onMove = {}, bool changeIndex = true,
                         bool moveImmediately = false);
    void SetPiece(MRG_ClickableNode* view);

protected:
    std::optional<MRG_PiecesSheetData> _mergePieceData;
    MergeLevelDataSheetObjectData _mergeObjectData;
    int _lockLevel = 0;

private:
    // A pointer up soon after the pointer down, with the view moved less than half a piece.
    bool IsTap() const;
    void HookView();

    engine::Subscription _pointerDown;
    engine::Subscription _pointerUp;
    engine::Subscription _doubleClick;
};

}  // namespace Merge
