/*
 * Hands a spotlighted object either to the tutorial framework or, when it carries a merge piece,
 * to that piece's node. The callback from ObjectActionHandler leads to HandleObjectAction, which
 * shows the input blocker with the piece's click callback and then lets the player's action reach
 * the tutorial in one of two ways: presses forwarded by SetItemActions, or a callback at the end
 * of the node's item action. Init has to run first, since TriggerEventManager returns null until
 * then.
 */
#include "game/merge/flow/ui/MRG_TutorialManager.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/board/BoardTutorial.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/flow/ui/MRG_TutorialMoveItemOnBoard.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_TutorialManager, ::Mechanics::BaseTutorialManager)

void MRG_TutorialManager::Init() { TutorialTriggerEventManager = std::make_unique<MRG_TutorialTriggerEventManager>(); }

Root::ROOT_TutorialTriggerEventManager* MRG_TutorialManager::TriggerEventManager() const {
    return TutorialTriggerEventManager.get();
}

std::shared_ptr<Root::ROOT_Tutorial> MRG_TutorialManager::GetTutorialInstanceByID(const std::string& tutorialID) {
    if (tutorialID != MOVE_ITEM_ID) return nullptr;
    return std::make_shared<MRG_TutorialMoveItemOnBoard>(tutorialID);
}

MRG_TutorialManager::TutorialObjectHandler MRG_TutorialManager::ObjectActionHandler() const {
    // Held weakly: a handler kept past this component does nothing.
    engine::Ptr<MRG_TutorialManager> self(const_cast<MRG_TutorialManager*>(this));
    return [self](Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
        if (MRG_TutorialManager* manager = self.get()) manager->HandleObjectAction(tutorial, object);
    };
}

MRG_TutorialManager::TutorialObjectHandler MRG_TutorialManager::ObjectClearHandler() const {
    return [](Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
        Root::ROOT_TutorialManager* framework = Root::Managers::TutorialManager();
        if (framework && tutorial) framework->HandleObjectClear(*tutorial, object);
    };
}

void MRG_TutorialManager::HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
    MRG_ClickableNode* piece = object ? object->getComponent<MRG_ClickableNode>() : nullptr;
    // No piece, which includes a null object, means the framework's own handling; that call takes
    // the tutorial by reference, so a null one is dropped.
    if (!piece) {
        Root::ROOT_TutorialManager* framework = Root::Managers::TutorialManager();
        if (framework && tutorial) framework->HandleObjectAction(*tutorial, object);
        return;
    }
    MRG_NodeData* node = piece->ParentNode();
    if (!node) return;
    node->OnCatchBySpotlight();
    // An empty node is still told of the spotlight, but without an item there is nothing to block
    // input for or to hook.
    if (node->IsEmpty()) return;
    if (Root::ROOT_InputBlocker* blocker = Root::ROOT_InputManager::GeneralInputBlocker()) blocker->Show(piece->ClickCallback());
    auto* board = dynamic_cast<::Mechanics::BoardTutorial*>(tutorial);
    // A null or non-board tutorial fails the cast and takes the lower path, so shared_from_this
    // below has a real tutorial.
    if (board && !board->IsTutorialInteractable()) {
        piece->IsActionManagedByTutorial = true;
        piece->ResetTutorialEvents();
        SetItemActions(tutorial->shared_from_this(), *piece);
        return;
    }
    piece->IsMoveManagedByTutorial = true;
    // Weak, so that a callback left on the node neither keeps the tutorial alive nor finishes one
    // that is gone.
    std::weak_ptr<Root::ROOT_Tutorial> step = tutorial ? tutorial->weak_from_this() : std::weak_ptr<Root::ROOT_Tutorial>();
    node->InteractableItemActionEnd = [step] {
        if (const std::shared_ptr<Root::ROOT_Tutorial> alive = step.lock()) alive->FinishCurrentEvent();
    };
}

void MRG_TutorialManager::SetItemActions(std::shared_ptr<Root::ROOT_Tutorial> tutorial, Common::ClickableNode& piece) {
    std::weak_ptr<Root::ROOT_Tutorial> step = tutorial;
    engine::Ptr<Common::ClickableNode> view(&piece);
    // Both ends are checked again at press time, because either the tutorial or the piece may be
    // gone by then.
    const auto forward = [step, view](void (::Mechanics::BoardTutorial::*press)(Common::ClickableNode&)) {
        return [step, view, press] {
            const std::shared_ptr<Root::ROOT_Tutorial> alive = step.lock();
            auto* board = dynamic_cast<::Mechanics::BoardTutorial*>(alive.get());
            if (board && view) (board->*press)(*view);
        };
    };
    // The previous piece's subscriptions go first, so its presses stop reaching the tutorial.
    _itemActions.clear();
    _itemActions.push_back(piece.TutorialPointerDown.subscribe(forward(&::Mechanics::BoardTutorial::OnItemTutorialPointerDown)));
    _itemActions.push_back(piece.TutorialPointerUp.subscribe(forward(&::Mechanics::BoardTutorial::OnItemTutorialPointerUp)));
}

}  // namespace Merge
