/*
 * Drags one held piece after the pointer and previews the merge it would make. SetCurrentNode
 * takes the piece, MoveCurrentNode moves it by a step on each call, keeps it inside the borders
 * worked out by Init and refreshes the shine, and EmptyCurrentNode lets go of it. The piece is
 * held weakly beside a flag, so a piece that vanishes during the drag can be told from no piece at
 * all.
 */
#include "game/merge/board/rule/MRG_MoveOnBoardManager.h"

#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/media/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/rule/MRG_MergeManager.h"
#include "game/merge/board/rule/MRG_PointerProjection.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_MoveOnBoardManager, engine::Component)

MRG_MoveOnBoardManager* MRG_Managers::MoveOnBoardManager() { return Find<MRG_MoveOnBoardManager>(); }

// Vertical positions run downwards from 0, so the upper border is the larger number. With a piece
// size of 100, a distance of 10 and a board of 7 by 9, x stays within 10 to 690 and y within -890
// to -10. Without board data all borders are 0.
void MRG_MoveOnBoardManager::Init() {
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    const Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr;
    const Root::BoardPlaceholderData* data = borders ? borders->CurrentBoardData() : nullptr;
    const float s = data ? data->SizeOfPiece : 0;
    const float d = data ? data->DistanceBetweenPieces : 0;
    const auto width = static_cast<float>(board ? board->BoardSizeHorizontally() : 0);
    const auto height = static_cast<float>(board ? board->BoardSizeVertically() : 0);
    _upBorder = -d;
    _downBorder = -s * height + d;
    _leftBorder = d;
    _rightBorder = s * width - d;
    _actualMergeGroup.clear();
    _previewViews.clear();
    _positionZ = 0;
}

// Null both when nothing is held and when the held piece no longer exists.
MRG_NodeData* MRG_MoveOnBoardManager::CurrentNode() const {
    return _isCurrentNodeSet ? _currentNodeData.lock().get() : nullptr;
}

// The first piece wins: another one is ignored until EmptyCurrentNode has run.
void MRG_MoveOnBoardManager::SetCurrentNode(MRG_NodeData& node) {
    if (_isCurrentNodeSet) return;
    _currentNodeData = node.weak_from_this();
    _isCurrentNodeSet = true;
    const MRG_ClickableNode* view = node.ClickableNode();
    _positionZ = view ? view->transform().position().z : 0;
}

void MRG_MoveOnBoardManager::EmptyCurrentNode() {
    if (!_isCurrentNodeSet) return;
    // The piece may be gone already; the flag, the shine and the group are still reset.
    if (const std::shared_ptr<MRG_NodeData> node = _currentNodeData.lock()) {
        if (MRG_ClickableNode* view = node->ClickableNode()) view->IsMovingByMouse = false;
    }
    _currentNodeData.reset();
    _isCurrentNodeSet = false;
    ResetShine();
    _actualMergeGroup.clear();
    _positionZ = 0;
}

// True only for a step outwards from a border already reached. With the upper border at -10 and y
// at -10, a delta of 3 is stopped and one of -3 passes.
bool MRG_MoveOnBoardManager::CheckVerticalBorder(float y, float delta) const {
    return (delta > 0 && y >= _upBorder) || (delta < 0 && y <= _downBorder);
}

bool MRG_MoveOnBoardManager::CheckHorizontalBorder(float x, float delta) const {
    return (delta > 0 && x >= _rightBorder) || (delta < 0 && x <= _leftBorder);
}

// Needed besides the border check, which looks at the position before the step: a single long step
// can start inside and end beyond the border.
void MRG_MoveOnBoardManager::FixVerticalPosition(engine::RectTransform& rect) const {
    engine::Vector2 position = rect.anchoredPosition();
    if (position.y >= _upBorder) position.y = _upBorder;
    else if (position.y <= _downBorder) position.y = _downBorder;
    else return;
    rect.setAnchoredPosition(position);
}

void MRG_MoveOnBoardManager::FixHorizontalPosition(engine::RectTransform& rect) const {
    engine::Vector2 position = rect.anchoredPosition();
    if (position.x >= _rightBorder) position.x = _rightBorder;
    else if (position.x <= _leftBorder) position.x = _leftBorder;
    else return;
    rect.setAnchoredPosition(position);
}

void MRG_MoveOnBoardManager::MoveCurrentNode() {
    if (!_isCurrentNodeSet) return;
    const std::shared_ptr<MRG_NodeData> node = _currentNodeData.lock();
    MRG_ClickableNode* view = node ? node->ClickableNode() : nullptr;
    // A held piece can go without its pointer up (merged by another piece's arrival): let it go, or no
    // piece could be taken again.
    if (!view) {
        EmptyCurrentNode();
        return;
    }
    // The piece stays held here and simply does not move on this call.
    if (view->IsMoveManagedByTutorial || node->IsDuringTap()) return;
    engine::RectTransform* rect = view->Rect();
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    const std::optional<engine::Vector3> pointer = PointerInGameplayWorld(_positionZ);
    if (!rect || !board || !pointer) return;

    engine::Transform& transform = view->transform();
    const engine::Vector3 position = transform.position();
    engine::Vector2 delta{pointer->x - position.x, pointer->y - position.y};
    view->IsMovingByMouse = true;
    const engine::Vector2 anchored = rect->anchoredPosition();
    // Each axis is stopped on its own, so a piece at a border still slides along it.
    if (CheckVerticalBorder(anchored.y, delta.y)) delta.y = 0;
    if (CheckHorizontalBorder(anchored.x, delta.x)) delta.x = 0;
    // Scales the step towards the pointer: at a share of 0.25 and a pointer 40 away, the piece
    // moves 10.
    const float share = node->AfterTapRecoveryTimePercentage();
    transform.setPosition({position.x + delta.x * share, position.y + delta.y * share, position.z});
    FixVerticalPosition(*rect);
    FixHorizontalPosition(*rect);

    const engine::Vector2Int point = board->GetPointFromPosition(rect->anchoredPosition());
    // Such a piece still moves, but gets no new index and no preview, as it cannot merge.
    if (MRG_MergeManager::IsLastWithoutExceptionalMerge(*node)) return;
    const MRG_NodeData* under = board->GetMergeNodeAtPoint(point);
    // Over a cell that is off the board or holds something immovable, the last index and preview
    // stay as they are.
    if (!under || !under->IsMovable()) return;
    view->SetIndex(point);
    VisualizePotentialMergeItems();
}

void MRG_MoveOnBoardManager::VisualizePotentialMergeItems() {
    // The old shine is taken off first, since the views to reset are known only from the previous
    // preview.
    ResetShine();
    const std::shared_ptr<MRG_NodeData> node = _currentNodeData.lock();
    const MRG_MergeManager* merge = MRG_Managers::MergeManager();
    if (!node || !merge) return;
    merge->FindMergeGroupByNode(*node, nullptr, 0, _actualMergeGroup);
    const bool shine = static_cast<int>(_actualMergeGroup.size()) >= MRG_CONSTANTS::MIN_MERGE_COUNT;
    for (MRG_NodeData* member : _actualMergeGroup) {
        MRG_ClickableNode* view = member->ClickableNode();
        if (!view) continue;
        // Remembered whether or not it shines, so ResetShine needs no knowledge of the group's
        // size.
        _previewViews.emplace_back(view);
        if (shine) view->StartAnimateShine();
    }
}

void MRG_MoveOnBoardManager::ResetShine() {
    for (const engine::Ptr<MRG_ClickableNode>& view : _previewViews) {
        // A view can be destroyed by a merge between two previews, hence the test of each handle.
        if (view) view->ResetAnimateShine();
    }
    _previewViews.clear();
}

}  // namespace Merge
