/*
 * Puts a board node in its cell, scales it to the current board's piece size, and switches its
 * lock overlay and resting draw order. The links to its rectangle, sprites and sorting group are
 * bound in fields, and a missing one skips just the step that needs it. Init reads the piece size
 * from the running mode, so the mode's board has to have its placeholder before the nodes are
 * initialised; otherwise a node keeps the scale it had.
 */
#include "game/levels/board/ClickableNode.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/data/modes/IBoardManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Common {

ENGINE_REGISTER(Common, ClickableNode, engine::Component)

namespace {

// The current mode's board placeholder in use; none while any link is missing.
const Root::BoardPlaceholderData* CurrentPlaceholder() {
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const Mechanics::IBoardManager* board = model ? model->BoardManager() : nullptr;
    const Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr;
    return borders ? borders->CurrentBoardData() : nullptr;
}

}  // namespace

void ClickableNode::fields(engine::Fields& f) {
    f("rect", rect)("clickCallback", clickCallback)("lockedObjectSprite", lockedObjectSprite)(
        "sortingGroup", sortingGroup)("animator", animator)("DefaultOrderInLayer", DefaultOrderInLayer)(
        "boardVelocity", boardVelocity);
}

void ClickableNode::ResetTutorialEvents() {
    // PointerDown and PointerUp keep their handlers; a mode listening to those is not cut off when
    // a tutorial ends.
    TutorialPointerDown.clear();
    TutorialPointerUp.clear();
}

void ClickableNode::Init(engine::Vector2Int nodeIndex, engine::Vector2 anchoredPosition) {
    // Goes through the virtual SetIndex, so an override also runs for the first cell, before the
    // node is positioned.
    SetIndex(nodeIndex);
    if (engine::RectTransform* own = rect.get()) own->setAnchoredPosition(anchoredPosition);
    if (const Root::BoardPlaceholderData* placeholder = CurrentPlaceholder()) {
        const float size = placeholder->SizeOfPiece;
        // The scale is set outright, not multiplied, so a second Init does not shrink the node
        // further: a SizeOfPiece of 0.8 gives (0.8, 0.8, 0) both times.
        transform().setLocalScale({size, size, 0});
    }
}

void ClickableNode::AnimateLock() {
    if (engine::SpriteRenderer* lock = lockedObjectSprite.get()) lock->gameObject().setActive(true);
}

void ClickableNode::AnimateUnlock() {
    if (engine::SpriteRenderer* lock = lockedObjectSprite.get()) lock->gameObject().setActive(false);
}

void ClickableNode::SetDefaultOrderInLayer() {
    if (engine::SortingGroup* group = sortingGroup.get()) group->sortingOrder = DefaultOrderInLayer;
    const engine::Vector3 position = transform().position();
    // The depth is the negated order, so order 3 puts the node at world z = -3 with x and y
    // unchanged. This is done even when there is no sorting group.
    transform().setPosition({position.x, position.y, -static_cast<float>(DefaultOrderInLayer)});
}

}  // namespace Common
