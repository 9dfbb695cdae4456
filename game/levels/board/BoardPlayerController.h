#pragma once

#include <typeinfo>

#include "engine/core/object.h"
#include "game/data/modes/BasePlayerBases.h"
#include "game/ui/input/InputTypes.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_InputManager;
class ROOT_PlayerUIController;
}  // namespace Root

namespace Common {
class ClickableNode;
}

namespace Mechanics {

// A board mode's player controller: during gameplay it turns the frame's input into clicks on the
// board's clickable nodes, within what a running tutorial and the input blockers let through, and
// otherwise hands the input to the framework controllers' selections and the current view.
class BoardPlayerController : public BasePlayerController {
public:
    void InterpretInput(Root::ROOT_InputData& inputData) override;
    void OnTutorialClickForced(engine::GameObject* /*target*/, engine::ControllerPlayer* /*player*/) override {}
    void OnAutoplayTargetFound(engine::GameObject* /*target*/, engine::ControllerPlayer* /*player*/) override {}

    // The node pressed by the last button-down, until its button-up.
    Common::ClickableNode* PressedNode() const { return clickableNode.get(); }

protected:
    explicit BoardPlayerController(const std::type_info& mechanicClass) : BasePlayerController(mechanicClass) {}

    virtual bool IsInputBlocked() { return false; }
    // True ends the search for a taker of the held direction; the base takes it at once.
    virtual bool TryCustomHandleDirection(Root::ROOT_PlayerUIController& /*controller*/,
                                          Root::ROOT_InputData& /*inputData*/) {
        return true;
    }

    engine::Ptr<Common::ClickableNode> clickableNode;

private:
    // HandleButtonUp is true when it ended the frame.
    void HandleTutorialButton(Root::ROOT_InputData& inputData);
    bool HandleButtonUp(Root::ROOT_InputData& inputData);
    void HandleButtonDown(Root::ROOT_InputData& inputData);
    // The shoulder actions of the current mode's in-game menu.
    void HandleMenuActions(const Root::ROOT_InputData& inputData) const;
    void HandleDirection(Root::ROOT_InputData& inputData);
    // The first active controller whose selection takes the input; then the input is saved.
    bool OfferSelections(Root::ROOT_InputData& inputData) const;
    // Clicks the pressed node's callback with the event and forgets the node.
    void ReleasePressedNode(Root::ActionButtonEventType eventType);
    // The node on the object under the pointer becomes the pressed one; the object, or none.
    engine::GameObject* PressTargetAt(const Root::ROOT_InputData& inputData);
};

}  // namespace Mechanics
