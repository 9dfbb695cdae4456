#pragma once

#include <memory>
#include <string>

#include "game/data/modes/BasePlayerBases.h"

// The example mode's player profile and controller, made by its main manager.
namespace Example {

class E_PlayerProfile : public Mechanics::BasePlayerProfile {
public:
    E_PlayerProfile() : BasePlayerProfile(typeid(E_PlayerProfile)) {}

    // One star reward per star of the level, each earned star set to the gameplay's difficulty: all three,
    // or for a level whose goal is a minigame those the minigame reached.
    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) override;
};

class E_PlayerController : public Mechanics::BasePlayerController {
public:
    E_PlayerController() : BasePlayerController(typeid(E_PlayerController)) {}

    // Only the back action, which leaves the level through the main manager's escape.
    void InterpretInput(Root::ROOT_InputData& inputData) override;
    // Not supported: they report it and change nothing.
    void OnTutorialClickForced(engine::GameObject* target, engine::ControllerPlayer* player) override;
    void OnAutoplayTargetFound(engine::GameObject* target, engine::ControllerPlayer* player) override;
};

}  // namespace Example
