/*
 * Takes the target cell from the tutorial's two action strings in Init and the start cell from the
 * first object to select in Activate. HandleAction then lets a subclass add the target to the
 * selection before the base class handles the action. A cell whose source is missing keeps its
 * earlier value, at first (-1, -1).
 */
#include "game/levels/board/BoardTutorialMoveItemOnBoard.h"

#include <typeinfo>

#include "engine/base/demangle.h"
#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/levels/board/ClickableNode.h"

namespace Mechanics {

void BoardTutorialMoveItemOnBoard::Init(Root::TutorialData data, ActivationHandler onActivation,
                                        ObjectHandler handleAction, ObjectHandler clearAction) {
    // data is moved into the base here, so the actions are read back through Data() below.
    BoardTutorial::Init(std::move(data), std::move(onActivation), std::move(handleAction), std::move(clearAction));
    _isTutorialInteractable = false;
    const std::vector<std::string>& actions = Data().Actions;
    if (actions.size() != 2) {
        Root::ROOT_DebugManager::ErrorPrompt("Tutorial " + engine::demangle(typeid(*this).name()) +
                                             ": There is no target index in tutorial actions!");
        return;
    }
    // Column first, then row: {"3", "5"} gives (3, 5) and {"3", "x"} gives (3, 0).
    targetIndex = {engine::parseIntOr0(actions[0]), engine::parseIntOr0(actions[1])};
}

void BoardTutorialMoveItemOnBoard::Activate() {
    BoardTutorial::Activate();
    SetStartIndex();
}

void BoardTutorialMoveItemOnBoard::SetStartIndex() {
    const engine::GameObject* first = _objectsToSelect.empty() ? nullptr : _objectsToSelect.front().get();
    const Common::ClickableNode* node = first ? first->getComponent<Common::ClickableNode>() : nullptr;
    if (node) startIndex = node->Index();
}

void BoardTutorialMoveItemOnBoard::HandleAction() {
    if (SeenInSlot() || PreparedForActivation) return;
    // Done ahead of the base call, so the base handles the action with the target already added.
    if (ConditionsMet()) AddTargetToObjectsToSelect();
    BoardTutorial::HandleAction();
}

}  // namespace Mechanics
