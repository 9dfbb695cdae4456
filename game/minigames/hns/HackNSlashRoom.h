#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Minigames {

class HackNSlashEnemy;
class MinigameHackNSlash;

// One wave of a room's enemies; an enemy leaves it when it dies.
class EnemyWave : public engine::Reflected {
public:
    std::vector<engine::Ptr<HackNSlashEnemy>> enemies;
    bool isActive = false;

    void fields(engine::Fields& f) override;

    // Binds the enemies to this wave and hides them until the wave comes.
    void Init(MinigameHackNSlash* minigame);
    // Shows the enemies and lets them act.
    void Activate();
    bool IsOver() const;
    void Remove(const HackNSlashEnemy* enemy);
};

// A room of the brawl: it closes its entrance once the camera arrives, sends its waves one after the
// other and opens its exit when the last enemy falls.
class HackNSlashRoom : public engine::Component {
public:
    engine::Ptr<engine::Collider2D> entranceDoor;
    engine::Ptr<engine::Collider2D> exitDoor;
    engine::Ptr<engine::GameObject> wallsParent;
    bool isActive = false;
    float activationDistance = 2;
    std::vector<EnemyWave> enemyWaves;
    int currentWaveIndex = 0;
    engine::Ptr<MinigameHackNSlash> minigame;

    void fields(engine::Fields& f) override;

    void Init(MinigameHackNSlash* owner);
    void Unlock();
    void Activate();
    void Complete();
    void Hide();
    void Show();
    void HandleWaves();

private:
    void update() override;
};

}  // namespace Minigames
