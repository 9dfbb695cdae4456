#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/contacts2d.h"
#include "game/story/actors/MovementDirection.h"

namespace Root {
class ROOT_Actor;
}

namespace Minigames {

class MinigameHackNSlash;

// A fighter of the hack-and-slash minigame: each frame it attacks, walks or idles, and it finds the
// characters it can hit through its own trigger. The hero and the enemies decide how.
class HackNSlashCharacter : public engine::Component, public engine::ITriggerHandler2D {
public:
    engine::Ptr<MinigameHackNSlash> minigame;
    bool active = false;
    float movementSpeed = 5;  // units per second
    float health = 3;
    float damage = 1;          // dealt per attack
    float attackTime = 0.5f;   // seconds an attack keeps the character busy
    float attackCooldown = 3;  // seconds from one attack's start to the next
    float takeDamageTime = 0.5f;
    float lastAttackTime = 0;  // game time of the last attack
    std::string attackAnimation;
    std::string takeDamageAnimation;
    std::string walkAnimation = "walk";
    engine::Ptr<Root::ROOT_Actor> actor;
    engine::RoutineHandle currentActionRoutine;
    Root::MovementDirection currentDirection = Root::MovementDirection::E;
    bool isBusy = false;
    std::vector<engine::Ptr<HackNSlashCharacter>> charactersInRange;

    void fields(engine::Fields& f) override;

    virtual void Init();
    virtual bool PositionIsValid(engine::Vector2 position) const;
    // Stops a running attack or hit; a dead character takes no more, so it dies once.
    virtual void TakeDamage(float damage);
    virtual void Die();
    virtual void Attack(HackNSlashCharacter* target);
    virtual engine::Vector3 GetMovementDirection() const;
    virtual bool CanMove(engine::Vector2 movementDirection) const;
    virtual bool CanAttack(const HackNSlashCharacter* target) const;

    void Activate() { active = true; }
    void Deactivate() { active = false; }
    // The first character in range whose object is active; destroyed entries are dropped on the way.
    HackNSlashCharacter* GetCharacterInRange();
    HackNSlashCharacter* FirstInRange() const;
    void Move(engine::Vector3 direction);
    Root::MovementDirection VectorToDir(engine::Vector3 vector) const;
    void Idle();

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

protected:
    void start() override;
    // Not busy and the cooldown has passed.
    bool ReadyToAttack() const;

private:
    void update() override;
    engine::Routine AttackRoutine(engine::Ptr<HackNSlashCharacter> target);
    engine::Routine TakeDamageRoutine(float damage);

    bool _dead = false;
};

}  // namespace Minigames
