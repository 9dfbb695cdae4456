#pragma once

#include "game/minigames/hns/HackNSlashCharacter.h"

namespace Minigames {

class EnemyWave;

// An enemy: walks at the hero, stops as soon as anyone is in its reach and hits whoever that is.
class HackNSlashEnemy : public HackNSlashCharacter {
public:
    EnemyWave* wave = nullptr;  // set by its room; the room outlives it

    // Leaves its wave, then goes.
    void Die() override;
    engine::Vector3 GetMovementDirection() const override;
    bool CanMove(engine::Vector2 movementDirection) const override;
    bool CanAttack(const HackNSlashCharacter* target) const override;
};

}  // namespace Minigames
