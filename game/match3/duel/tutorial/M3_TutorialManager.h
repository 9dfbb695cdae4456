#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/levels/modes/MechanicBases.h"
#include "game/match3/duel/tutorial/M3_TutorialTriggerEventManager.h"

namespace engine {
class GameObject;
}

namespace Common {
class ClickableNode;
}

namespace Mechanics {
class BoardTutorial;
}

namespace Match3 {

// The match-3 mode's part of the tutorials: its trigger names, the move-item step, and how a board piece
// named by a step becomes the only thing the player can press, its presses going through the step.
class M3_TutorialManager : public ::Mechanics::BaseTutorialManager {
public:
    static constexpr const char* MOVE_ITEM_ID = "tut_MoveItemOnBoard";

    // Made by Init.
    std::unique_ptr<M3_TutorialTriggerEventManager> TutorialTriggerEventManager;

    // Handlers bound to HandleObjectAction and HandleObjectClear; they do nothing once this is gone.
    TutorialObjectHandler ObjectActionHandler() const override;
    TutorialObjectHandler ObjectClearHandler() const override;
    Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() const override;
    // A new move-item step for MOVE_ITEM_ID exactly; none for any other id.
    std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialID) override;

    // The first object of a board step, when it is a piece, is all the player can press; any object that
    // is not a piece goes to the framework.
    void HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object);
    void HandleObjectClear(Root::ROOT_Tutorial* tutorial, engine::GameObject* object);
    // The piece's tutorial presses go to the step's own press handlers.
    void SetItemActions(Common::ClickableNode& clickableNode, ::Mechanics::BoardTutorial& boardTutorial);

protected:
    void Init() override { InitTriggerEventManager(); }
    void InitTriggerEventManager();

private:
    using ObjectHandlerMethod = void (M3_TutorialManager::*)(Root::ROOT_Tutorial*, engine::GameObject*);
    TutorialObjectHandler BoundTo(ObjectHandlerMethod method) const;

    std::vector<engine::Subscription> _itemActions;  // the hooked piece's, replaced by the next
};

}  // namespace Match3
