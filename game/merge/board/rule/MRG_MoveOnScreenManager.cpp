/*
 * Carries one held piece after the pointer in world coordinates. SetCurrentNode takes the piece
 * and notes its depth, MoveCurrentNode projects the pointer at that depth each frame and shifts
 * the view by the difference, and EmptyCurrentNode ends the hold. The borders come into play twice
 * in a frame: before the move they cancel an outward step, after it they pull back an overshoot.
 * The piece is held weakly beside a separate flag, so the flag can outlast the piece until the
 * next frame clears both.
 */
#include "game/merge/board/rule/MRG_MoveOnScreenManager.h"

#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/rule/MRG_PointerProjection.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_MoveOnScreenManager, engine::Component)

MRG_MoveOnScreenManager* MRG_Managers::MoveOnScreenManager() { return Find<MRG_MoveOnScreenManager>(); }

// Looked up anew on each call; null means no borders, and the callers then neither block nor
// clamp.
const Root::BoardPlaceholderData* MRG_MoveOnScreenManager::Borders() {
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    const Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr;
    return borders ? borders->CurrentBoardData() : nullptr;
}

// Null too when the piece has died while the flag is still set.
MRG_NodeData* MRG_MoveOnScreenManager::CurrentNodeData() const {
    return isCurrentNodeSet ? _currentNodeData.lock().get() : nullptr;
}

void MRG_MoveOnScreenManager::SetCurrentNode(MRG_NodeData& node, bool canLeaveScreen) {
    if (isCurrentNodeSet) return;
    _currentNodeData = node.weak_from_this();
    isCurrentNodeSet = true;
    const MRG_ClickableNode* view = node.ClickableNode();
    PositionZ = view ? view->transform().position().z : 0;
    CanLeaveScreen = canLeaveScreen;
}

void MRG_MoveOnScreenManager::EmptyCurrentNode() {
    if (!isCurrentNodeSet) return;
    _currentNodeData.reset();
    isCurrentNodeSet = false;
    PositionZ = 0;
}

bool MRG_MoveOnScreenManager::ReachVerticalBorder(float y, float delta) const {
    const Root::BoardPlaceholderData* borders = Borders();
    // A delta of 0 or one pointing inwards passes even on the border, so the piece can be pulled
    // back at once.
    return borders && ((delta > 0 && y >= borders->TopBorder) || (delta < 0 && y <= borders->BottomBorder));
}

bool MRG_MoveOnScreenManager::ReachHorizontalBorder(float x, float delta) const {
    const Root::BoardPlaceholderData* borders = Borders();
    return borders && ((delta > 0 && x >= borders->RightBorder) || (delta < 0 && x <= borders->LeftBorder));
}

void MRG_MoveOnScreenManager::FixVerticalPosition(engine::Transform& view) const {
    const Root::BoardPlaceholderData* borders = Borders();
    if (!borders) return;
    engine::Vector3 position = view.position();
    if (position.y >= borders->TopBorder) position.y = borders->TopBorder;
    else if (position.y <= borders->BottomBorder) position.y = borders->BottomBorder;
    else return;
    // Reached on or past a border; a view strictly inside has returned above with its z untouched.
    position.z = 0;
    view.setPosition(position);
}

void MRG_MoveOnScreenManager::FixHorizontalPosition(engine::Transform& view) const {
    const Root::BoardPlaceholderData* borders = Borders();
    if (!borders) return;
    engine::Vector3 position = view.position();
    if (position.x >= borders->RightBorder) position.x = borders->RightBorder;
    else if (position.x <= borders->LeftBorder) position.x = borders->LeftBorder;
    else return;
    position.z = 0;
    view.setPosition(position);
}

void MRG_MoveOnScreenManager::MoveCurrentNode() {
    if (!isCurrentNodeSet) return;
    // The lock keeps the piece alive until the method returns.
    const std::shared_ptr<MRG_NodeData> node = _currentNodeData.lock();
    MRG_ClickableNode* view = node ? node->ClickableNode() : nullptr;
    // A held piece can go without its pointer up (a flying object removed): let it go.
    if (!view) {
        EmptyCurrentNode();
        return;
    }
    if (view->IsMoveManagedByTutorial) return;
    const std::optional<engine::Vector3> pointer = PointerInGameplayWorld(PositionZ);
    if (!pointer) return;

    engine::Transform& transform = view->transform();
    const engine::Vector3 position = transform.position();
    engine::Vector2 delta{pointer->x - position.x, pointer->y - position.y};
    if (!CanLeaveScreen) {
        // With a right border of 5 and the pointer at 7, a view at 5 gets a step of 0, while one
        // at 4 steps to 7 and is clamped back to 5 below.
        if (ReachVerticalBorder(position.y, delta.y)) delta.y = 0;
        if (ReachHorizontalBorder(position.x, delta.x)) delta.x = 0;
    }
    transform.setPosition({position.x + delta.x, position.y + delta.y, position.z});
    if (CanLeaveScreen) return;
    FixVerticalPosition(transform);
    FixHorizontalPosition(transform);
}

}  // namespace Merge
