/*
 * Keeps a cell's piece, value and removed flag in step as pieces come and go, while the background
 * is handled apart from them.
 */
#include "game/match3/duel/board/M3_Node.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Match3 {

// A cell that never held a piece yields null with returnNull false, since the flag starts out
// false.
M3_NodePiece* M3_Node::GetPiece(bool& returnNull) const {
    returnNull = _isPieceEmpty;
    return _piece.get();
}

// A piece held before is not returned to the pool here; releasing it is left to the caller.
void M3_Node::SetPiece(M3_NodePiece& piece, bool /*isNotNull*/) {
    _piece = &piece;
    _isPieceEmpty = false;
    value = piece.Value();
    piece.SetIndex(Index);
    // The controller cursor can reach the piece.
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    Root::InputView* view = input ? input->CurrentView() : nullptr;
    auto* selectable = piece.getComponent<Root::SelectableObject>();
    // A piece set again, say after moving between cells, is not added twice.
    if (view && selectable && !view->HasSelectableObject(selectable)) view->AddSlotToView(selectable);
}

void M3_Node::RemovePiece() {
    value = M3_NodeTypeEnum::None;
    _isPieceEmpty = true;
    // Must come before the pointer is cleared.
    if (M3_NodePiece* piece = _piece.get()) piece->ReturnToPool();
    _piece = nullptr;
}

void M3_Node::AssignBackground(engine::RectTransform* background) { _nodeBackground = background; }

void M3_Node::ToggleBackground(bool on) {
    engine::RectTransform* background = _nodeBackground.get();
    auto* image = background ? background->gameObject().getComponent<engine::Image>() : nullptr;
    // Switches the image alone, not its object.
    if (image) image->setEnabled(on);
}

}  // namespace Match3
