#include "game/merge/flow/ui/MRG_TutorialMoveItemOnBoard.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

void MRG_TutorialMoveItemOnBoard::AddTargetToObjectsToSelect() {
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    const MRG_NodeData* cell = board ? board->GetMergeBackgroundNodeAtPoint(targetIndex) : nullptr;
    MRG_ClickableNode* view = cell ? cell->ClickableNode() : nullptr;
    if (!view) return;
    const std::string& name = view->gameObject().name();
    // The trigger fires again after a refresh or a refused activation: one light on the cell.
    const auto same = [&name](const Root::TutorialObjectToSpotlight& entry) { return entry.ObjectToSelect == name; };
    if (std::ranges::any_of(_data.ObjectsToSpotlight, same)) return;
    // By name: the activation lights and hooks it with the other targets.
    _data.ObjectsToSpotlight.push_back({name, 0, 0, TARGET_SPOTLIGHT_RADIUS});
}

void MRG_TutorialMoveItemOnBoard::OnItemTutorialPointerUp(Common::ClickableNode& node) {
    auto* piece = dynamic_cast<MRG_ClickableNode*>(&node);
    MRG_NodeData* data = piece ? piece->ParentNode() : nullptr;
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    const engine::RectTransform* rect = piece ? piece->Rect() : nullptr;
    if (!data || !board || !rect) return;
    // Where the finger left the piece, not the cell it came from.
    const engine::Vector2Int point = board->GetPointFromPosition(rect->anchoredPosition());
    if (point == targetIndex) {
        piece->IsActionManagedByTutorial = false;
        piece->ResetTutorialEvents();
        BoardTutorialMoveItemOnBoard::OnItemTutorialPointerUp(node);
        FinishCurrentEvent();
        return;
    }
    data->EndDraggingByCursor();
    data->PointerUpOnNodeMove(startIndex);
    piece->SetDefaultOrderInLayer();
}

}  // namespace Merge
