#pragma once

#include "game/data/BasePlayerBases.h"
#include "game/ui/InputTypes.h"

namespace engine {
class ControllerPlayer;
class GameObject;
}  // namespace engine

namespace TimeManagement {

// Turns the player's presses in a time-management level into commands: send a worker to a place, let an
// action worker act, stop a cooker, catch the critter, call a clickable actor, or click a plain callback.
// A press on a bubble counts as a press on what the bubble belongs to.
class TM_PlayerController : public ::Mechanics::BasePlayerController {
public:
    TM_PlayerController() : BasePlayerController(typeid(TM_PlayerController)) {}

    void InterpretInput(Root::ROOT_InputData& inputData) override;
    // Forced and automatic clicks arrive as a release and so reach only click callbacks.
    void OnTutorialClickForced(engine::GameObject* target, engine::ControllerPlayer* player) override;
    void OnAutoplayTargetFound(engine::GameObject* target, engine::ControllerPlayer* player) override;

    void CallMouseEvent(engine::GameObject* go, Root::ActionButtonEventType mouseEventType, int playerIndex);
    bool TryToProcessClickCallbacks(Root::ROOT_InputData& inputData);
    void InterpretBlockedInput(Root::ROOT_InputData& inputData);

private:
    // The press on a bubble: the worker target the bubble stands for, an action worker acting at once.
    struct BubblePress;

    static int PlayerIndex(engine::ControllerPlayer* player);
    static engine::GameObject* BubbleOwner(engine::GameObject* picked);
};

}  // namespace TimeManagement
