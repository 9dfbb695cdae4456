/*
 * Runs a room's fight: Init prepares doors, walls and waves, Activate shuts the entrance, and
 * update then brings on the enemy waves one after another. A wave is over when its list holds no
 * living enemy, which enemies bring about by removing themselves as they die. After the last wave
 * the exit opens and the minigame is told.
 */
#include "game/minigames/hns/HackNSlashRoom.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/minigames/hns/HackNSlashEnemy.h"
#include "game/minigames/hns/MinigameHackNSlash.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, HackNSlashRoom, engine::Component)

namespace {

void EnableCollider(const engine::Ptr<engine::Collider2D>& door, bool enabled) {
    if (engine::Collider2D* collider = door.get()) collider->setEnabled(enabled);
}

}  // namespace

void EnemyWave::fields(engine::Fields& f) { f("enemies", enemies)("isActive", isActive); }

// Each enemy keeps a raw pointer to its wave, so the vector of waves must not grow or move its
// elements after this.
void EnemyWave::Init(MinigameHackNSlash* minigame) {
    for (const engine::Ptr<HackNSlashEnemy>& enemy : enemies) {
        if (!enemy) continue;
        enemy->wave = this;
        enemy->minigame = minigame;
        enemy->gameObject().setActive(false);
    }
}

void EnemyWave::Activate() {
    isActive = true;
    for (const engine::Ptr<HackNSlashEnemy>& enemy : enemies) {
        if (!enemy) continue;
        enemy->gameObject().setActive(true);
        enemy->Activate();
    }
}

// A destroyed enemy's handle tests false, so it counts as gone even if it never removed itself. A
// wave without enemies is over at once.
bool EnemyWave::IsOver() const {
    return std::none_of(enemies.begin(), enemies.end(), [](const engine::Ptr<HackNSlashEnemy>& e) { return e; });
}

void EnemyWave::Remove(const HackNSlashEnemy* enemy) {
    std::erase_if(enemies, [enemy](const engine::Ptr<HackNSlashEnemy>& e) { return !e || e.get() == enemy; });
}

void HackNSlashRoom::fields(engine::Fields& f) {
    f("entranceDoor", entranceDoor)("exitDoor", exitDoor)("wallsParent", wallsParent)("isActive", isActive)(
        "activationDistance", activationDistance)("enemyWaves", enemyWaves)("currentWaveIndex", currentWaveIndex);
}

void HackNSlashRoom::Init(MinigameHackNSlash* owner) {
    // The entrance stays passable until Activate turns its collider on behind the hero.
    EnableCollider(entranceDoor, false);
    minigame = owner;
    if (engine::GameObject* walls = wallsParent.get()) walls->setActive(false);
    for (EnemyWave& wave : enemyWaves) wave.Init(owner);
}

void HackNSlashRoom::Unlock() {
    if (engine::GameObject* walls = wallsParent.get()) walls->setActive(true);
}

void HackNSlashRoom::Activate() {
    EnableCollider(entranceDoor, true);
    isActive = true;
}

void HackNSlashRoom::Complete() {
    EnableCollider(exitDoor, false);
    // The owner is told while the room still counts as active. Clearing the flag afterwards ends
    // the updates' wave handling, or the room would complete again each frame.
    if (MinigameHackNSlash* owner = minigame.get()) owner->OnRoomComplete(this);
    isActive = false;
}

void HackNSlashRoom::Hide() { gameObject().setActive(false); }
void HackNSlashRoom::Show() { gameObject().setActive(true); }

void HackNSlashRoom::update() {
    if (isActive) HandleWaves();
}

void HackNSlashRoom::HandleWaves() {
    // A room without waves has nothing to fight: it is cleared at once.
    if (currentWaveIndex < 0 || currentWaveIndex >= static_cast<int>(enemyWaves.size())) {
        Complete();
        return;
    }
    EnemyWave& wave = enemyWaves[static_cast<size_t>(currentWaveIndex)];
    // Serves the first wave; later ones are activated below, in the frame in which the one before
    // ends.
    if (!wave.isActive) {
        wave.Activate();
        return;
    }
    if (!wave.IsOver()) return;
    // With two waves, the end of the first moves the index from 0 to 1 and starts the second; the
    // end of that moves it to 2, the number of waves, and completes the room.
    if (++currentWaveIndex >= static_cast<int>(enemyWaves.size())) {
        Complete();
        return;
    }
    enemyWaves[static_cast<size_t>(currentWaveIndex)].Activate();
}

}  // namespace Minigames
