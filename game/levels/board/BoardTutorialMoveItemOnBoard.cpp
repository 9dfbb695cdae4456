#include "game/levels/board/BoardTutorialMoveItemOnBoard.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/demangle.h"
#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/board/ClickableNode.h"

namespace Mechanics {

void BoardTutorialMoveItemOnBoard::Init(Root::TutorialData data, ActivationHandler onActivation,
                                        ObjectHandler handleAction, ObjectHandler clearAction) {
    BoardTutorial::Init(std::move(data), std::move(onActivation), std::move(handleAction), std::move(clearAction));
    _isTutorialInteractable = false;
    const std::vector<std::string>& actions = Data().Actions;
    if (actions.size() != 2) {
        Root::ROOT_DebugManager::ErrorPrompt("Tutorial " + engine::demangle(typeid(*this).name()) +
                                             ": There is no target index in tutorial actions!");
        return;
    }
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

bool BoardTutorialMoveItemOnBoard::Seen() const {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (!profile) return false;
    const std::vector<std::string>& seen = profile->SeenTutorials();
    return std::find(seen.begin(), seen.end(), ID()) != seen.end();
}

void BoardTutorialMoveItemOnBoard::HandleAction() {
    if (Seen() || PreparedForActivation) return;
    if (ConditionsMet) AddTargetToObjectsToSelect();
    BoardTutorial::HandleAction();
}

}  // namespace Mechanics
