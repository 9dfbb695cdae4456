/*
 * Runs a fighter's frame: update drops dead entries from the characters in range, then attacks,
 * walks or idles, in that order of preference. Trigger callbacks fill that list, and subclasses
 * steer the choice through the virtual direction and permission methods. Attacks and hits are
 * routines that share one handle and the isBusy flag, which blocks the other actions until the
 * routine ends. A hit replaces whatever routine is running, and death follows inside the hit's
 * routine.
 */
#include "game/minigames/hns/HackNSlashCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/minigames/hns/MinigameHackNSlash.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, HackNSlashCharacter, engine::Component)

namespace {

constexpr float ZeroLength = 1e-5f;
// The square of ZeroLength, so that CanMove can test a squared length against the same limit
// without taking a root.
constexpr float ZeroSquaredLength = 1e-10f;

float Now() { return static_cast<float>(engine::Time::time()); }

// The animation's speed that makes it last `seconds`; a non-positive time plays it as authored.
float SpeedToLast(const Root::ROOT_Actor& actor, const std::string& animation, float seconds) {
    // An animation of 1 second that must last 0.5 plays at speed 2. A length of zero falls back to
    // 1 as well, since it would otherwise give speed 0.
    const float length = actor.GetAnimationDuration(animation);
    return seconds > 0 && length > 0 ? length / seconds : 1.f;
}

}  // namespace

// The run-time state, such as isBusy, _dead and charactersInRange, is left out.
void HackNSlashCharacter::fields(engine::Fields& f) {
    f("minigame", minigame)("active", active)("movementSpeed", movementSpeed)("health", health)("damage", damage);
    f("attackTime", attackTime)("attackCooldown", attackCooldown)("takeDamageTime", takeDamageTime)(
        "lastAttackTime", lastAttackTime);
    f("attackAnimation", attackAnimation)("takeDamageAnimation", takeDamageAnimation)("walkAnimation", walkAnimation)(
        "actor", actor)("currentDirection", currentDirection);
}

// Init is virtual, so a subclass's own set-up runs from here too.
void HackNSlashCharacter::start() { Init(); }

void HackNSlashCharacter::Init() {
    // Overwrites whatever the actor field held with the component on this object. It may be null,
    // which is why each use tests it; the character then fights without animation.
    actor = getComponent<Root::ROOT_Actor>();
    if (Root::ROOT_Actor* own = actor.get()) own->Init("", "");
}

bool HackNSlashCharacter::PositionIsValid(engine::Vector2 /*position*/) const { return true; }

// The target is looked up before CanAttack, which may depend on it. Idle is held back while busy,
// or it would replace the attack or hit animation in the next frame.
void HackNSlashCharacter::update() {
    if (!active) return;
    const engine::Vector3 direction = GetMovementDirection();
    HackNSlashCharacter* target = GetCharacterInRange();
    if (CanAttack(target)) {
        Attack(target);
    } else if (CanMove({direction.x, direction.y})) {
        Move(direction);
    } else if (!isBusy) {
        Idle();
    }
}

HackNSlashCharacter* HackNSlashCharacter::GetCharacterInRange() {
    std::erase_if(charactersInRange, [](const engine::Ptr<HackNSlashCharacter>& c) { return !c; });
    return FirstInRange();
}

// Skips destroyed and inactive characters without removing them, so const methods can call it. An
// inactive one stays listed and counts again once its object is active.
HackNSlashCharacter* HackNSlashCharacter::FirstInRange() const {
    for (const engine::Ptr<HackNSlashCharacter>& character : charactersInRange) {
        if (character && character->gameObject().activeInHierarchy()) return character.get();
    }
    return nullptr;
}

void HackNSlashCharacter::Move(engine::Vector3 direction) {
    // All three components count. (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0); at speed 5 and
    // a frame of 0.02 seconds the step is (0.06, 0.08, 0).
    const float length = direction.length();
    const engine::Vector3 normalised = length > ZeroLength ? direction / length : engine::Vector3{};
    const engine::Vector3 step = normalised * movementSpeed * static_cast<float>(engine::Time::deltaTime());
    // No speed or no frame time means no step, and then facing and animation stay as they are.
    if (step.sqrMagnitude() == 0) return;
    const engine::Vector3 position = transform().position();
    // A refused step is dropped whole, before the facing changes; there is no sliding along the
    // free axis.
    if (!PositionIsValid({position.x + step.x, position.y + step.y})) return;
    currentDirection = VectorToDir(normalised);
    if (Root::ROOT_Actor* own = actor.get()) {
        bool flip = false;
        const Root::SkeletonType skeleton = Root::ROOT_Actor::DirectionToSkeletonType(currentDirection, flip);
        own->SetSkeleton(skeleton, flip);
        // The walk animation keeps pace with the movement: speed 5 plays it at 2.5.
        own->PlayAnimation(walkAnimation, true, false, movementSpeed * 0.5f, false);
    }
    transform().translate(step);
}

// Only left and right have a facing, so a purely vertical move keeps the last one.
Root::MovementDirection HackNSlashCharacter::VectorToDir(engine::Vector3 vector) const {
    if (vector.x > 0) return Root::MovementDirection::E;
    if (vector.x < 0) return Root::MovementDirection::W;
    return currentDirection;
}

// Leaves currentDirection alone, so an attack from standing still faces the way last walked.
void HackNSlashCharacter::Idle() {
    if (Root::ROOT_Actor* own = actor.get()) own->PlayAnimation(Root::SkeletonType::Default, "ambient", false, false, 1, false);
}

engine::Vector3 HackNSlashCharacter::GetMovementDirection() const { return {}; }

bool HackNSlashCharacter::CanMove(engine::Vector2 movementDirection) const {
    return !isBusy && movementDirection.sqrMagnitude() >= ZeroSquaredLength;
}

// An attack at time 10 with a cooldown of 3 allows the next at 13. As lastAttackTime is 0 by
// default, the first attack also waits until game time 3.
bool HackNSlashCharacter::ReadyToAttack() const { return !isBusy && Now() - lastAttackTime >= attackCooldown; }

bool HackNSlashCharacter::CanAttack(const HackNSlashCharacter* /*target*/) const { return ReadyToAttack(); }

void HackNSlashCharacter::Attack(HackNSlashCharacter* target) {
    // The target may be null, for an attack into the air.
    currentActionRoutine = startRoutine(AttackRoutine(engine::Ptr<HackNSlashCharacter>(target)));
}

void HackNSlashCharacter::TakeDamage(float amount) {
    if (_dead) return;
    // A stopped routine never reaches the line that clears isBusy. The hit's routine started next
    // sets the flag itself and clears it at its end, so the character does not stay blocked.
    if (currentActionRoutine.isRunning()) stopRoutine(currentActionRoutine);
    currentActionRoutine = startRoutine(TakeDamageRoutine(amount));
}

void HackNSlashCharacter::Die() { engine::destroy(gameObject()); }

engine::Routine HackNSlashCharacter::AttackRoutine(engine::Ptr<HackNSlashCharacter> target) {
    isBusy = true;
    if (Root::ROOT_Actor* own = actor.get()) {
        bool flip = false;
        const Root::SkeletonType skeleton = Root::ROOT_Actor::DirectionToSkeletonType(currentDirection, flip);
        own->SetSkeleton(skeleton, flip);
        own->PlayAnimation(attackAnimation, false, false, SpeedToLast(*own, attackAnimation, attackTime), true);
    }
    // Damage lands at the start of the attack, so a hit that cuts the attack short does not take
    // it back.
    if (HackNSlashCharacter* victim = target.get()) victim->TakeDamage(damage);
    if (Root::ROOT_Actor* own = actor.get()) own->PlayAnimation(attackAnimation, false, false, 1, false);
    // Taken before the wait, so attackTime is part of the cooldown: 0.5 busy seconds leave 2.5 of
    // the default 3.
    lastAttackTime = Now();
    // A zero time would leave no frame between the attack and the next test.
    if (attackTime > 0) co_await engine::WaitSeconds{attackTime};
    isBusy = false;
}

engine::Routine HackNSlashCharacter::TakeDamageRoutine(float amount) {
    isBusy = true;
    if (Root::ROOT_Actor* own = actor.get()) {
        own->PlayAnimation(Root::SkeletonType::Default, takeDamageAnimation, false, false,
                           SpeedToLast(*own, takeDamageAnimation, takeDamageTime), true);
    }
    // Subtracted before the wait, so a following hit that stops this routine loses no damage.
    // Health 3 with hits of 1 reaches 0, and death, on the third.
    health -= amount;
    // Once: later hits of the same frame find it dead.
    if (health <= 0 && !_dead) {
        // Set before Die, so a hit caused by dying is already refused. The flag is not reset here,
        // which matters for a subclass whose Die keeps the object.
        _dead = true;
        Die();
    }
    if (takeDamageTime > 0) co_await engine::WaitSeconds{takeDamageTime};
    isBusy = false;
}

void HackNSlashCharacter::onTriggerEnter2D(engine::Collider2D& other) {
    auto* character = other.getComponentInParent<HackNSlashCharacter>(true);
    if (!character || character == this) return;
    const engine::Ptr<HackNSlashCharacter> handle(character);
    // A character with several colliders enters more than once but is listed once, in the order of
    // first entry, which decides who is the target.
    if (std::find(charactersInRange.begin(), charactersInRange.end(), handle) != charactersInRange.end()) return;
    charactersInRange.push_back(handle);
}

// When the collider belongs to no character, the comparison is with null and only destroyed
// entries go.
void HackNSlashCharacter::onTriggerExit2D(engine::Collider2D& other) {
    const auto* character = other.getComponentInParent<HackNSlashCharacter>(true);
    std::erase_if(charactersInRange,
                  [character](const engine::Ptr<HackNSlashCharacter>& c) { return !c || c.get() == character; });
}

}  // namespace Minigames
