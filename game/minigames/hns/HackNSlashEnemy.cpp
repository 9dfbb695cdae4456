/*
 * Steers an enemy by overriding the base character's decisions: it heads for the minigame's
 * operative, stands still while anyone is in range, and attacks only with a target. On death it
 * first leaves the wave that its room counts.
 */
#include "game/minigames/hns/HackNSlashEnemy.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/minigames/hns/HackNSlashOperative.h"
#include "game/minigames/hns/HackNSlashRoom.h"
#include "game/minigames/hns/MinigameHackNSlash.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, HackNSlashEnemy, Minigames::HackNSlashCharacter)

void HackNSlashEnemy::Die() {
    // Done before the base class destroys the object, so the wave's list no longer holds it. An
    // enemy outside a wave has none to leave.
    if (wave) wave->Remove(this);
    HackNSlashCharacter::Die();
}

engine::Vector3 HackNSlashEnemy::GetMovementDirection() const {
    const MinigameHackNSlash* game = minigame.get();
    const HackNSlashOperative* hero = game ? game->operative.get() : nullptr;
    // Without a hero there is nobody to walk at: the enemy waits where it is.
    if (!hero) return {};
    const engine::Vector3 to = hero->transform().position() - transform().position();
    // Measured in x and y only. An offset of (3, 4) gives distance 5 and the direction (0.6, 0.8,
    // 0.8), with z repeating y; the limit below avoids dividing by zero.
    const float distance = std::sqrt(to.x * to.x + to.y * to.y);
    if (distance < 1e-5f) return {};
    return {to.x / distance, to.y / distance, to.y / distance};
}

bool HackNSlashEnemy::CanMove(engine::Vector2 movementDirection) const {
    // Uses FirstInRange because this method is const. Between attacks the enemy therefore idles
    // beside its target instead of pushing on.
    return HackNSlashCharacter::CanMove(movementDirection) && !FirstInRange();
}

bool HackNSlashEnemy::CanAttack(const HackNSlashCharacter* target) const { return ReadyToAttack() && target; }

}  // namespace Minigames
