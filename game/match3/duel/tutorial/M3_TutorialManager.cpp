/*
 * Connects tutorial steps to the pieces of the match-3 board. The tutorial framework takes the two
 * handlers made here and calls them when a step takes up or lets go of an object. For a piece, the
 * action handler narrows input to it and routes its presses into the step, and the clear handler
 * undoes the piece's part; other objects are passed on to the framework's manager. Handlers and
 * press hooks hold their targets weakly, since steps, pieces and this component can end in any
 * order.
 */
#include "game/match3/duel/tutorial/M3_TutorialManager.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/board/BoardTutorial.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/tutorial/M3_TutorialMoveItemOnBoard.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_TutorialManager, ::Mechanics::BaseTutorialManager)

M3_TutorialManager* M3_Managers::TutorialManager() { return Find<M3_TutorialManager>(); }

namespace {

M3_NodePiece* M3_TutorialPieceOn(engine::GameObject* object) {
    return object ? object->getComponent<M3_NodePiece>() : nullptr;
}

// Compares addresses, not names. A step with no objects to select has no first one, so the answer
// is false.
bool M3_TutorialIsFirstToSelect(const Root::ROOT_Tutorial& tutorial, const engine::GameObject& object) {
    const auto& targets = tutorial.ObjectsToSelect();
    return !targets.empty() && targets.front().get() == &object;
}

}  // namespace

void M3_TutorialManager::InitTriggerEventManager() {
    TutorialTriggerEventManager = std::make_unique<M3_TutorialTriggerEventManager>();
}

// Null until Init has run; the manager keeps ownership.
Root::ROOT_TutorialTriggerEventManager* M3_TutorialManager::TriggerEventManager() const {
    return TutorialTriggerEventManager.get();
}

std::shared_ptr<Root::ROOT_Tutorial> M3_TutorialManager::GetTutorialInstanceByID(const std::string& tutorialID) {
    if (tutorialID != MOVE_ITEM_ID) return nullptr;
    return std::make_shared<M3_TutorialMoveItemOnBoard>(tutorialID);
}

M3_TutorialManager::TutorialObjectHandler M3_TutorialManager::ObjectActionHandler() const {
    return BoundTo(&M3_TutorialManager::HandleObjectAction);
}

M3_TutorialManager::TutorialObjectHandler M3_TutorialManager::ObjectClearHandler() const {
    return BoundTo(&M3_TutorialManager::HandleObjectClear);
}

M3_TutorialManager::TutorialObjectHandler M3_TutorialManager::BoundTo(ObjectHandlerMethod method) const {
    // Held weakly: a handler kept past this component does nothing.
    engine::Ptr<M3_TutorialManager> self(const_cast<M3_TutorialManager*>(this));
    // The weak pointer is copied into the handler and checked at every call, so the handler may
    // outlive the manager. The const was cast away above because the bound methods change state.
    return [self, method](Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
        if (M3_TutorialManager* manager = self.get()) (manager->*method)(tutorial, object);
    };
}

void M3_TutorialManager::HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
    M3_NodePiece* piece = M3_TutorialPieceOn(object);
    if (!piece) {
        Root::ROOT_TutorialManager* framework = Root::Managers::TutorialManager();
        if (framework && tutorial) framework->HandleObjectAction(*tutorial, object);
        return;
    }
    // A null tutorial gives a null board here, so it needs no check of its own. A piece that is
    // not the step's first object, such as a lit target, is left alone and is not passed to the
    // framework either.
    auto* board = dynamic_cast<::Mechanics::BoardTutorial*>(tutorial);
    if (!board || !M3_TutorialIsFirstToSelect(*board, *object)) return;
    // A blocker without the piece's callback as its way through would hold every press for good.
    Root::ROOT_InputBlocker* blocker = Root::ROOT_InputManager::GeneralInputBlocker();
    if (blocker && piece->ClickCallback()) blocker->Show(piece->ClickCallback());
    piece->isMoveManagedByTutorial = true;
    // The reset comes before the new hooks, so it cannot remove them.
    piece->ResetTutorialEvents();
    SetItemActions(*piece, *board);
}

void M3_TutorialManager::HandleObjectClear(Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
    // Unlike the action handler, this does not ask whether the piece was the step's first or
    // whether the step is a board step: any piece is released.
    if (M3_NodePiece* piece = M3_TutorialPieceOn(object)) {
        piece->ResetTutorialEvents();
        // Presses are the piece's own again, also when the step closes unfinished (the level is left).
        piece->isMoveManagedByTutorial = false;
        return;
    }
    Root::ROOT_TutorialManager* framework = Root::Managers::TutorialManager();
    if (framework && tutorial) framework->HandleObjectClear(*tutorial, object);
}

void M3_TutorialManager::SetItemActions(Common::ClickableNode& clickableNode, ::Mechanics::BoardTutorial& boardTutorial) {
    // Both held weakly: the step or the piece may go before the other.
    std::weak_ptr<Root::ROOT_Tutorial> step = boardTutorial.weak_from_this();
    engine::Ptr<Common::ClickableNode> node(&clickableNode);
    // Turns a press method of the step into a callback without arguments. The locked pointer keeps
    // the step alive until the call returns, even if that very press finishes the step.
    const auto forward = [step, node](void (::Mechanics::BoardTutorial::*press)(Common::ClickableNode&)) {
        return [step, node, press] {
            const std::shared_ptr<Root::ROOT_Tutorial> alive = step.lock();
            auto* board = dynamic_cast<::Mechanics::BoardTutorial*>(alive.get());
            if (board && node) (board->*press)(*node);
        };
    };
    // Drops the previous piece's hooks first, so one piece at a time feeds the step.
    _itemActions.clear();
    _itemActions.push_back(
        clickableNode.TutorialPointerDown.subscribe(forward(&::Mechanics::BoardTutorial::OnItemTutorialPointerDown)));
    _itemActions.push_back(
        clickableNode.TutorialPointerUp.subscribe(forward(&::Mechanics::BoardTutorial::OnItemTutorialPointerUp)));
}

}  // namespace Match3
