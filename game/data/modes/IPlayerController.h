#pragma once

namespace engine {
class ControllerPlayer;
class GameObject;
}  // namespace engine

namespace Root {
class ROOT_InputData;
}

namespace Mechanics {

// A mode's player controller: it gets the player's input snapshot every frame of active gameplay.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    virtual void InterpretInput(Root::ROOT_InputData& inputData) = 0;
    virtual void OnTutorialClickForced(engine::GameObject* target, engine::ControllerPlayer* player) = 0;
    virtual void OnAutoplayTargetFound(engine::GameObject* target, engine::ControllerPlayer* player) = 0;
};

}  // namespace Mechanics
