/*
 * Holds the behaviour of one merge piece: it reacts to its view's pointer events, decides where a
 * dropped piece lands and starts the merge on arrival. A press records the start cell, time and
 * position; the release compares against them to tell a tap from a drag and then goes through
 * MoveNodeToPoint. That method updates the board at once while the view slides after it, so the
 * board's data runs ahead of the picture. Merging, dragging, the description panel and the diary
 * are reached by lookup and skipped when absent. SetNode fills a node from a carrier node, and
 * Init must follow before it hears its view.
 */
#include "game/merge/board/pieces/MRG_NodeData.h"

#include <cstdio>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_DiaryUnlocks.h"
#include "game/merge/board/pieces/MRG_ItemDescriptionView.h"
#include "game/merge/board/pieces/MRG_MergeRule.h"
#include "game/merge/board/pieces/MRG_PieceClock.h"
#include "game/merge/board/pieces/MRG_PieceDrag.h"
#include "game/merge/board/pieces/MRG_PieceTextures.h"
#include "game/merge/board/pieces/MRG_PiecesFactory.h"

namespace Merge {

namespace {

// Lets Id and Hierarchy return a reference when there is no piece row; a temporary string would be
// gone by the time the caller read it.
const std::string NO_TEXT;

// Fetched at each use and possibly null, so callers test it.
MRG_BoardManager* Board() { return MRG_Managers::BoardManager(); }

// Merges on arrival: the dropped piece with the node under it, both kept alive by the move.
std::function<void()> MergeOnArrival(std::shared_ptr<MRG_NodeData> dropped, std::shared_ptr<MRG_NodeData> under) {
    // The captured shared pointers keep both nodes alive for the whole slide, even if the board
    // lets go of one. The rule is looked up on arrival, not when the move starts.
    return [dropped = std::move(dropped), under = std::move(under)] {
        if (!dropped || !under) return;
        if (MRG_MergeRule* rule = Root::Managers::Lookup<MRG_MergeRule>()) rule->Merge(*dropped, *under);
    };
}

// Merges on arrival with whatever the board then holds at the cell (the piece itself).
std::function<void()> MergeWithCellOnArrival(std::shared_ptr<MRG_NodeData> piece, engine::Vector2Int cell) {
    // The cell is read on arrival, so the merge starts from what the board holds by then, not from
    // what was there at the drop.
    return [piece = std::move(piece), cell] {
        MRG_BoardManager* board = Board();
        std::shared_ptr<MRG_NodeData> there =
            board ? MRG_BoardManager::Share(board->GetMergeNodeAtPoint(cell)) : nullptr;
        if (!piece || !there) return;
        if (MRG_MergeRule* rule = Root::Managers::Lookup<MRG_MergeRule>()) rule->Merge(*piece, *there);
    };
}

std::string CellName(engine::Vector2Int index) {
    // Two ints of at most 11 characters, two brackets, a comma and the terminator need 26 bytes,
    // so 32 is enough. Cell (3,5) gives "[3,5]".
    char text[32];
    std::snprintf(text, sizeof text, "[%d,%d]", index.x, index.y);
    return text;
}

}  // namespace

MRG_NodeData::~MRG_NodeData() {
    // The view may outlive its node (it goes at the end of the frame): it must not point back here.
    if (MRG_ClickableNode* view = clickableNode.get(); view && view->ParentNode() == this) view->SetParentNode(nullptr);
}

const std::string& MRG_NodeData::Id() const { return _mergePieceData ? _mergePieceData->id : NO_TEXT; }

int MRG_NodeData::HierarchyLevel() const {
    return _mergePieceData ? _mergePieceData->hierarchyLvl : MRG_PiecesSheetData::DEFAULT_HIERARCHY_LEVEL;
}

const std::string& MRG_NodeData::Hierarchy() const { return _mergePieceData ? _mergePieceData->hierarchy : NO_TEXT; }

std::string MRG_NodeData::PieceDescription() const { return _mergePieceData ? _mergePieceData->description : ""; }

bool MRG_NodeData::IsDuringTap() const {
    // Subtracts before converting, because a float could not hold a large millisecond count
    // exactly.
    return static_cast<float>(MRG_PieceClock::NowMilliseconds() - singlePointerDownTime) < TapTime;
}

// Runs from 0 at the end of the tap time to 1 when recovery is over. If TapTime were 200 and
// AfterTapRecoveryTime 400, 300 ms after the press would give (300 - 200) / 400 = 0.25. A recovery
// time of 0 returns 1 before the division is reached.
float MRG_NodeData::AfterTapRecoveryTimePercentage() const {
    const auto elapsed = static_cast<float>(MRG_PieceClock::NowMilliseconds() - singlePointerDownTime);
    if (elapsed <= TapTime) return 0;
    if (elapsed >= TapTime + AfterTapRecoveryTime) return 1;
    return (elapsed - TapTime) / AfterTapRecoveryTime;
}

// On the board the position is worked out from Index, so it is the cell's place even while the
// view is still sliding there. Beside the board there is no cell, and the view's own position
// counts. The stored position is the fallback for both.
engine::Vector2 MRG_NodeData::AnchoredPosition() const {
    if (Index == MRG_BoardManager::OutOfBoardIndex) {
        const MRG_ClickableNode* view = clickableNode.get();
        const engine::RectTransform* rect = view ? view->Rect() : nullptr;
        return rect ? rect->anchoredPosition() : _anchoredPosition;
    }
    const MRG_BoardManager* board = Board();
    return board ? board->GetPositionFromPoint(Index) : _anchoredPosition;
}

// Empties the three handles first, so a node left without a view keeps none from an earlier one.
// Only the ordinary events are hooked: while the tutorial manages the view's actions, button
// presses do not reach these handlers.
void MRG_NodeData::HookView() {
    MRG_ClickableNode* view = clickableNode.get();
    _pointerDown = {};
    _pointerUp = {};
    _doubleClick = {};
    if (!view) return;
    _pointerDown = view->PointerDown.subscribe([this] { OnPointerDown(); });
    _pointerUp = view->PointerUp.subscribe([this] { OnPointerUp(); });
    _doubleClick = view->DoubleClick.subscribe([this] { PointerUpOnDoubleTapNode(); });
}

void MRG_NodeData::Init() {
    HookView();
    SetDefaultValues();
}

// Puts the node in the state of a normal piece on its cell. It overwrites IsOutOfBoard and
// isMergable, so a piece meant to wait beside the board needs both set after this call.
void MRG_NodeData::SetDefaultValues() {
    isStatic = false;
    isMergable = true;
    oldIndex = Index;
    IsOutOfBoard = false;
    if (MRG_ClickableNode* view = clickableNode.get()) view->ResetClicksAmount();
}

void MRG_NodeData::OnPointerDown() {
    if (!IsMovable()) return;
    MRG_ClickableNode* view = clickableNode.get();
    if (!view) return;
    // These three values are the reference for the release: IsTap uses the time and position,
    // PointerUpOnNodeMove the cell.
    oldIndex = view->Index();
    singlePointerDownTime = MRG_PieceClock::NowMilliseconds();
    tapPosition = view->Rect() ? view->Rect()->anchoredPosition() : engine::Vector2{};
    if (auto* description = Root::Managers::Lookup<MRG_ItemDescriptionView>()) description->SetItemDescription(*this);
    MRG_BoardManager::SetOrderInLayer(*view, MRG_ObjectLocationEnum::ON_TOP, false);
    if (IsOutOfBoard) {
        if (auto* drag = Root::Managers::Lookup<MRG_ScreenDrag>()) {
            drag->SetCurrentPiece(*this, objectType == MRG_ObjectTypeEnum::Flying);
        }
    } else if (auto* drag = Root::Managers::Lookup<MRG_BoardDrag>()) {
        drag->SetCurrentPiece(*this);
    }
}

// A tap is both short and nearly still: the piece must have moved less than half its size. For a
// size of 100, 49 units still count and 50 do not. Without board data the limit is 0, which no
// distance is below, so every release is then a drop.
bool MRG_NodeData::IsTap() const {
    const MRG_ClickableNode* view = clickableNode.get();
    const MRG_BoardManager* board = Board();
    if (!view || !view->Rect() || !IsDuringTap()) return false;
    const Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr;
    const Root::BoardPlaceholderData* data = borders ? borders->CurrentBoardData() : nullptr;
    const float halfPiece = data ? data->SizeOfPiece / 2 : 0;
    return (view->Rect()->anchoredPosition() - tapPosition).length() < halfPiece;
}

void MRG_NodeData::OnPointerUp() {
    if (!IsMovable()) return;
    MRG_ClickableNode* view = clickableNode.get();
    MRG_BoardManager* board = Board();
    if (!view || !board || !view->Rect()) return;
    EndDraggingByCursor();
    view->SetDefaultOrderInLayer();
    // Snaps the release position to the nearest cell. It is read before any move below can shift
    // the view.
    const engine::Vector2Int target =
        board->GetPointFromPosition(board->FindNearestNode(view->Rect()->anchoredPosition()));
    if (IsTap()) {
        if (IsOutOfBoard)
            OnOutOfBoardItemTap();
        else
            OnInsideBoardItemTap();
        return;
    }
    // When the tutorial manages moves, a drop starts no move here; taps above are still handled.
    if (!view->IsMoveManagedByTutorial) PointerUpOnNodeMove(target);
}

// A tap may have shifted the piece by up to half its size; this slides it back onto its cell.
void MRG_NodeData::OnInsideBoardItemTap() {
    if (MRG_ClickableNode* view = clickableNode.get(); view && IsMovable()) MoveNodeToPoint(view->Index());
}

void MRG_NodeData::PointerUpOnDoubleTapNode() {
    MRG_ClickableNode* view = clickableNode.get();
    // A piece beside the board is left out, as OnOutOfBoardItemTap picks its cell.
    if (view && IsMovable() && !IsOutOfBoard) MoveNodeToPoint(view->Index());
}

void MRG_NodeData::OnOutOfBoardItemTap() {
    MRG_BoardManager* board = Board();
    if (!board) return;
    bool found = false;
    const engine::Vector2Int cell = board->FindNearestEmptyNodeByPosition(AnchoredPosition(), found);
    // On a full board the tap does nothing and the piece stays where it waits.
    if (!found) return;
    // Marks the piece static for the flight, so a piece dropped on its claimed cell goes elsewhere
    // instead of pushing it away. SetDefaultValues clears the mark on arrival.
    isStatic = true;
    std::shared_ptr<MRG_NodeData> self = MRG_BoardManager::Share(this);
    MoveNodeToPoint(cell, [self] {
        if (self) self->OnCatchFlyingObject();
    });
}

// Runs when the piece lands. MoveNodeToPoint has already set Index to the new cell, so
// SetDefaultValues takes that as oldIndex and makes the piece an ordinary board piece.
void MRG_NodeData::OnCatchFlyingObject() {
    if (MRG_ClickableNode* view = clickableNode.get()) {
        MRG_BoardManager::SetOrderInLayer(*view, MRG_ObjectLocationEnum::BOARD, true);
    }
    SetDefaultValues();
    ChangeName();
    OnInteractableItemActionEnd();
    VisualiseCatchFlyingObject();
}

void MRG_NodeData::VisualiseCatchFlyingObject() {
    if (MRG_ClickableNode* view = clickableNode.get()) view->ReleaseItemFromBubble();
}

// Settles a drop. Example: A from (1,1) is dropped on B at (2,1). A's cell is emptied first, so
// (1,1) can be the nearest free cell; B slides there, A takes (2,1), and the merge rule is asked
// about A and B when A arrives.
void MRG_NodeData::PointerUpOnNodeMove(engine::Vector2Int newIndex) {
    MRG_BoardManager* board = Board();
    if (IsOutOfBoard || !board) return;
    std::shared_ptr<MRG_NodeData> self = MRG_BoardManager::Share(this);
    if (!self) return;
    // Back on its own cell, the piece slides into place and is passed to the merge rule as both
    // dropped piece and target.
    if (newIndex == oldIndex) {
        MoveNodeToPoint(newIndex, MergeOnArrival(self, self));
        return;
    }
    std::shared_ptr<MRG_NodeData> under = MRG_BoardManager::Share(board->GetMergeNodeAtPoint(newIndex));
    // The piece leaves its cell now, so its old cell is a candidate for whatever must make room. The drag
    // moved Index over the hovered cells: the cell to empty is the one it came from.
    Index = oldIndex;
    board->ResetNode(*this);
    bool found = false;
    const engine::Vector2Int nearestEmpty = board->FindNearestEmptyNodeByIndex(newIndex, found);
    // No node at the target, or no room for the displaced one: the piece returns to its old cell,
    // and MoveNodeToPoint enters it on the board again after the reset above.
    if (!under || !found) {
        MoveNodeToPoint(oldIndex, MergeWithCellOnArrival(self, oldIndex));
        return;
    }
    // Locked, rocked and static nodes do not give way, so the dropped piece itself goes to the
    // nearest free cell.
    if (under->IsLocked() || under->IsRocked || under->isStatic) {
        MoveNodeToPoint(nearestEmpty, MergeWithCellOnArrival(self, nearestEmpty));
        return;
    }
    // An empty node has nothing to slide away; the dropped piece simply takes its cell. The shared
    // pointer keeps it alive for the merge call.
    if (!under->IsEmpty()) under->MoveNodeToPoint(nearestEmpty, MergeWithCellOnArrival(under, nearestEmpty));
    MoveNodeToPoint(newIndex, MergeOnArrival(self, under));
}

// Index and the board change at once, the view follows, so other code sees the new cell as taken
// during the slide. With changeIndex false only the picture moves. The callback and onMove run
// only through the view's sliding move: without a view, or with moveImmediately, they are dropped.
void MRG_NodeData::MoveNodeToPoint(engine::Vector2Int index, std::function<void()> callback, float overrideVelocity,
                                   float overrideAcceleration, std::function<void()> onMove, bool changeIndex,
                                   bool moveImmediately) {
    MRG_BoardManager* board = Board();
    // Saved before Index is overwritten; it decides below whether the piece really changes cell.
    const engine::Vector2Int previous = Index;
    if (changeIndex && board) {
        std::shared_ptr<MRG_NodeData> self = MRG_BoardManager::Share(this);
        Index = index;
        if (self) board->SetBoardPiece(std::move(self));
    }
    if (MRG_ClickableNode* view = clickableNode.get()) {
        engine::RectTransform* area = board ? board->BoardParent() : nullptr;
        // A view that comes from beside the board is moved under the board's parent before it is
        // placed, because anchored positions are relative to the parent.
        if (area && view->gameObject().parent() != &area->gameObject())
            view->gameObject().setParent(&area->gameObject());
        if (changeIndex) view->SetIndex(index);
        const engine::Vector2 position = board ? board->GetPositionFromPoint(index) : engine::Vector2{};
        if (moveImmediately) {
            if (view->Rect()) view->Rect()->setAnchoredPosition(position);
        } else {
            // The last argument makes the view ignore the pointer until it arrives, but only if
            // the cell changes. A piece sliding back to its own cell stays active, so the second
            // press of a double tap gets through.
            view->MovePieceOnBoard(position, std::move(callback), overrideVelocity, overrideAcceleration,
                                   std::move(onMove), index != previous);
        }
    }
    OnMoveToPointSinglePiece();
    if (clickableNode) ChangeName();
}

// Takes over the view, index and position of the given node, then fills in the piece row and
// layout record as its own copies. Without a row the node still gets its view, lock and sprite,
// but an error is logged and the diary is not told.
void MRG_NodeData::SetNode(MRG_NodeData& node, const MRG_PiecesSheetData* pieceRow,
                           const MergeLevelDataSheetObjectData& layoutRecord, MRG_ObjectTypeEnum kind) {
    clickableNode = node.clickableNode;
    MRG_ClickableNode* view = clickableNode.get();
    if (view) view->SetParentNode(this);
    Index = node.Index;
    _anchoredPosition = node._anchoredPosition;
    // Index and the stored position must be copied before this, since AnchoredPosition is computed
    // from them.
    if (view) view->Init(Index, AnchoredPosition());
    objectType = kind;
    if (pieceRow) _mergePieceData = pieceRow->Clone();
    _mergeObjectData = layoutRecord.Clone();
    IsRocked = layoutRecord.isRocked;
    // Kept apart from the record's copy: AbsorbEnergy lowers this value and leaves the record as
    // loaded.
    _lockLevel = layoutRecord.lockLevel;
    if (view) {
        view->SetLockedLevelImage(_lockLevel);
        if (IsRocked) {
            view->SetLockText("R");
            view->ShowRock();
        }
    }
    SetSpriteForItem(layoutRecord);
    if (!pieceRow) Root::ROOT_DebugManager::Error("mergePieceData == null, objectData: " + layoutRecord.name);
    ChangeName();
    if (IsLocked() && IsRocked && view) {
        Root::ROOT_DebugManager::Error("Object " + view->name() + " is locked and have a rock - it should not happen");
    }
    if (pieceRow) {
        if (auto* diary = Root::Managers::Lookup<MRG_DiaryUnlocks>())
            diary->UnlockDiaryItem(pieceRow->id, pieceRow->hierarchy);
    }
}

void MRG_NodeData::SetSpriteForItem(const MergeLevelDataSheetObjectData& layoutRecord) {
    MRG_ClickableNode* view = clickableNode.get();
    const auto* textures = Root::Managers::Lookup<MRG_PieceTextures>();
    if (view && textures) view->SetSprite(textures->GetBoardItemTextureByName(layoutRecord.name));
}

void MRG_NodeData::ChangeName() {
    if (MRG_ClickableNode* view = clickableNode.get()) view->gameObject().setName(Id() + CellName(Index));
}

// Creates a piece that waits beside the board at a world position, keeping the view's own z. An
// unknown id or a missing board gives null, and callers must expect that.
std::shared_ptr<MRG_NodeData> MRG_NodeData::SetItemOutsideBoard(engine::Vector3 position, const std::string& id,
                                                                MRG_ObjectLocationEnum location) {
    MRG_BoardManager* board = Board();
    if (!board) return nullptr;
    if (!board->HasPieceRow(id)) {
        Root::ROOT_DebugManager::Warn("Merge board: no Pieces row for \"" + id + "\"; nothing is put beside the board");
        return nullptr;
    }
    // A temporary node that only carries the index, view and position to the factory; it ends with
    // this method.
    MRG_NodeData carrier;
    carrier.Index = MRG_BoardManager::OutOfBoardIndex;
    MRG_ClickableNode* view = board->MakeNewClickableNode(carrier, id, location);
    if (view) {
        const float z = view->transform().position().z;
        view->transform().setPosition({position.x, position.y, z});
        if (view->Rect()) carrier._anchoredPosition = view->Rect()->anchoredPosition();
    }
    const MergeLevelDataSheetObjectData record(id, 0, false);
    std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(record, carrier);
    piece->Init();
    // Both flags are set after Init, which resets them to those of a board piece.
    piece->IsOutOfBoard = true;
    piece->isMergable = false;
    board->KeepOutOfBoard(piece);
    return piece;
}

// Matches type, hierarchy and level, so two level 2 pieces of one hierarchy fit and levels 2 and 3
// do not. The row test is needed because two nodes without rows would otherwise compare equal
// through their default values.
bool MRG_NodeData::IsMergableWith(const MRG_NodeData& other) const {
    return &other != this && isMergable && _mergePieceData && other.objectType == objectType &&
           other.Hierarchy() == Hierarchy() && other.HierarchyLevel() == HierarchyLevel();
}

MRG_NodeData* MRG_NodeData::GetNeighbour(MRG_Neighbour which) const {
    const MRG_BoardManager* board = Board();
    const engine::Vector2Int offset = NeighbourOffset(which);
    // From (2,3), UP is (2,2) and RIGHT is (3,3).
    return board ? board->GetMergeNodeAtPoint({Index.x + offset.x, Index.y + offset.y}) : nullptr;
}

// Returns up to four non-owning pointers in the order up, down, left, right. Do not keep them past
// a change of the board.
std::vector<MRG_NodeData*> MRG_NodeData::GetAllNeighbours(bool withEmpty) const {
    std::vector<MRG_NodeData*> neighbours;
    for (MRG_Neighbour which : ALL_NEIGHBOURS) {
        MRG_NodeData* node = GetNeighbour(which);
        if (node && (withEmpty || !node->IsEmpty())) neighbours.push_back(node);
    }
    return neighbours;
}

// Level 3 absorbing 2 shows "1"; absorbing 2 more gives -1, which hides the lock and announces the
// unlock. Surplus energy is not handed back.
void MRG_NodeData::AbsorbEnergy(int amount) {
    _lockLevel -= amount;
    if (MRG_ClickableNode* view = clickableNode.get()) view->SetLockedLevelImage(_lockLevel);
    if (_lockLevel <= 0) VisualiseUnlockPiece();
}

void MRG_NodeData::VisualiseUnlockPiece() {
    if (MRG_ClickableNode* view = clickableNode.get()) view->AnimateUnlock();
    if (MRG_EventManager* events = MRG_Managers::EventManager()) events->OnUnlockPiece(this);
}

// Plays the same animation as an unlock but raises its own event, and leaves IsRocked as it is.
void MRG_NodeData::VisualiseDestroyRock() {
    if (MRG_ClickableNode* view = clickableNode.get()) view->AnimateUnlock();
    if (MRG_EventManager* events = MRG_Managers::EventManager()) events->OnDestroyRock(this);
}

void MRG_NodeData::ShowHint() {
    if (MRG_ClickableNode* view = clickableNode.get()) view->PlayAnimationHint(IsLocked());
}

void MRG_NodeData::IdleAnimations() {
    if (MRG_ClickableNode* view = clickableNode.get()) view->PlayAnimationIdle();
}

void MRG_NodeData::OnInteractableItemActionEnd() {
    // The action is taken out of the member before it runs, so it fires once and may itself store
    // a new one.
    if (std::function<void()> action = std::exchange(InteractableItemActionEnd, {})) action();
    if (MRG_ClickableNode* view = clickableNode.get()) view->IsMoveManagedByTutorial = false;
}

// Picks the drag by the same flag as OnPointerDown, so IsOutOfBoard must not change between press
// and release or the wrong drag is ended.
void MRG_NodeData::EndDraggingByCursor() {
    if (IsOutOfBoard) {
        if (auto* drag = Root::Managers::Lookup<MRG_ScreenDrag>()) drag->EndDraggingByCursor();
    } else if (auto* drag = Root::Managers::Lookup<MRG_BoardDrag>()) {
        drag->EndDraggingByCursor();
    }
}

// Sets only this side of the link. The view's parent is set in SetNode and the events are hooked
// in HookView.
void MRG_NodeData::SetPiece(MRG_ClickableNode* view) { clickableNode = view; }

}  // namespace Merge
