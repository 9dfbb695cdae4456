#pragma once

#include "game/minigames/hns/HackNSlashCharacter.h"

namespace engine {
class ControllerPlayer;
}

namespace Minigames {

// The hero: moves and attacks by its controller player's mapped actions, and stays inside the camera's
// view. Its death asks whether to play again.
class HackNSlashOperative : public HackNSlashCharacter {
public:
    int playerId = 0;
    engine::ControllerPlayer* player = nullptr;

    void fields(engine::Fields& f) override;

    void Init() override;
    bool PositionIsValid(engine::Vector2 position) const override;
    // Opens the try-again popup; the hero stays.
    void Die() override;
    engine::Vector3 GetMovementDirection() const override;
    // The "Attack" action held; nobody needs to be in range.
    bool CanAttack(const HackNSlashCharacter* target) const override;
};

}  // namespace Minigames
