/*
 * Takes a piece out of flight and onto the board. A tap, or a drop while IsOutOfBoard holds, leads
 * to CatchFlyingObject, which takes the piece off the flying list, looks for a cell, stops the
 * flight and starts the move. OnCatchFlyingObject runs as the callback of that move and ends the
 * flying look.
 */
#include "game/merge/board/producers/MRG_FlyingNodeData.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/util/Extensions.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/producers/MRG_FlyingManager.h"

namespace Merge {

void MRG_FlyingNodeData::OnCatchBySpotlight() {
    if (MRG_ClickableNode* view = ClickableNode()) view->StopMoveOnScreenRoutine();
}

void MRG_FlyingNodeData::PointerUpOnNodeMove(engine::Vector2Int newIndex) {
    if (IsOutOfBoard) {
        CatchFlyingObject();
        return;
    }
    MRG_NodeData::PointerUpOnNodeMove(newIndex);
}

void MRG_FlyingNodeData::OnOutOfBoardItemTap() { CatchFlyingObject(); }

void MRG_FlyingNodeData::CatchFlyingObject() {
    // The flying list may hold the last handle on this object until the board takes it.
    const std::shared_ptr<MRG_NodeData> self = shared_from_this();
    isStatic = true;
    // Off the list first, so that the manager's update cannot remove the piece as one that left
    // the screen while it travels to its cell.
    if (MRG_FlyingManager* flying = MRG_Managers::FlyingManager()) flying->ForgetFlyingObject(*this);
    MRG_ClickableNode* view = ClickableNode();
    MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!view || !board) return;
    // An anchored position is relative to the parent, so the view goes under the board's area
    // before the position is read for the cell search.
    if (engine::RectTransform* area = board->BoardParent()) view->gameObject().setParent(&area->gameObject());
    bool found = false;
    const engine::Vector2 position = view->Rect() ? view->Rect()->anchoredPosition() : engine::Vector2{};
    const engine::Vector2Int cell = board->FindNearestEmptyNodeByPosition(position, found);
    if (!found) {
        board->DestroyPiece(*this);
        return;
    }
    view->StopMoveOnScreenRoutine();
    // The callback holds a weak handle, so a pending move does not keep a destroyed piece alive.
    const std::weak_ptr<MRG_NodeData> weak = self;
    MoveNodeToPoint(cell, [weak] {
        if (const std::shared_ptr<MRG_NodeData> caught = weak.lock()) caught->OnCatchFlyingObject();
    });
}

void MRG_FlyingNodeData::OnCatchFlyingObject() {
    MRG_NodeData::OnCatchFlyingObject();
    SetFlyingTrigger(STOP_FLYING);
    MRG_ClickableNode* view = ClickableNode();
    if (!view) return;
    if (engine::GameObject* feather = ::Extensions::FindObjectByName(view->transform(), FEATHER)) {
        feather->setActive(false);
    }
}

void MRG_FlyingNodeData::VisualiseCatchFlyingObject() {
    if (MRG_EventManager* events = MRG_Managers::EventManager()) events->OnCatchFlyingObject(this);
}

void MRG_FlyingNodeData::SetFlyingTrigger(const char* trigger) {
    MRG_ClickableNode* view = ClickableNode();
    if (!view) return;
    // Both are reset first, so a trigger still pending from before cannot compete with the new
    // one.
    view->ResetTriggerToController(START_FLYING, AnimatorControllerEnum::CUSTOM);
    view->ResetTriggerToController(STOP_FLYING, AnimatorControllerEnum::CUSTOM);
    view->SetTriggerToController(trigger, AnimatorControllerEnum::CUSTOM);
}

bool MRG_FlyingNodeData::IsItemOutOfScreen() const {
    const MRG_ClickableNode* view = ClickableNode();
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    if (!view || !board || !board->BoardBordersController()) return false;
    const Root::BoardBordersController& borders = *board->BoardBordersController();
    const engine::Vector3 position = view->transform().position();
    // The comparisons are strict: with a right edge at 5, a piece at x 5 is still on the screen
    // and one at 5.1 is out. The top-left corner has the larger y.
    return position.x > borders.BottomRightScreen().x || position.x < borders.TopLeftScreen().x ||
           position.y < borders.BottomRightScreen().y || position.y > borders.TopLeftScreen().y;
}

}  // namespace Merge
