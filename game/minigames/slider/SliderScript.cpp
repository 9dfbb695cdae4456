/*
 * Moves the piece one frame at a time when the minigame calls OnUpdate(), and reports back through
 * the two callbacks given to Init(). A normal slide ends in Arrive(), a lost one in EndLost(),
 * reached by distance or by leaving view.
 */
#include "game/minigames/slider/SliderScript.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, SliderScript, Root::MinigameElement)

void SliderScript::fields(engine::Fields& f) {
    Root::MinigameElement::fields(f);
    f("speed", speed)("Moving", Moving)("CanCrush", CanCrush)("Lost", Lost)("Won", Won)(
        "lostDistanceLimit", lostDistanceLimit)("targetPosition", targetPosition)("anim", anim);
}

void SliderScript::Init(float pieceSpeed, std::function<void()> action,
                        std::function<void(engine::GameObject*)> bumpAction, engine::Vector3 target) {
    // Lost is not reset here; the minigame clears it before calling Init().
    Moving = false;
    CanCrush = false;
    Won = false;
    speed = pieceSpeed;
    ifEndGame = std::move(action);
    _bumpAction = std::move(bumpAction);
    targetPosition = target;
    anim = getComponentInChildren<engine::Animator>(true);
    if (engine::Animator* animator = anim.get()) animator->setBool("onStart", true);
    transform().setLocalScale({1, 1, 1});
}

void SliderScript::SetAnimationDirection(SliderDirection direction) {
    float degrees = 0;
    if (FacingAngle(direction, degrees)) transform().setRotation(engine::Quaternion::euler(0, 0, degrees));
}

void SliderScript::SetLost() {
    Lost = true;
    Moving = true;
    _lostTravel = 0;
}

void SliderScript::OnUpdate(engine::Vector3 destination, float deltaTime) {
    const float step = speed * deltaTime;
    if (Lost) {
        transform().translate(destination * step);
        // Counts distance, not time: at speed 5 with a unit direction, the limit of 30 is reached
        // after about six seconds.
        _lostTravel += step * destination.length();
        if (_lostTravel >= lostDistanceLimit) EndLost();
        return;
    }
    const engine::Vector3 at = transform().position();
    // Tests the position from before this frame's move, so a stop is reported one update after the
    // piece lands on its cell.
    if (SameXY(at, destination)) Arrive(destination);
    transform().setPosition(engine::moveTowards(at, {destination.x, destination.y, at.z}, step));
}

void SliderScript::Arrive(engine::Vector3 destination) {
    Moving = false;
    CanCrush = true;
    if (SameXY(destination, targetPosition)) return;
    if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
        audio->PlaySound(Root::MinigameSoundMarker::SliderObstacleHit, &gameObject());
    }
    if (_bumpAction) _bumpAction(&gameObject());
}

void SliderScript::onBecameInvisible() {
    // A piece hidden during a normal slide just carries on.
    if (Lost) EndLost();
}

void SliderScript::EndLost() {
    // Cleared before the callback, which restarts the board, so a later loss of view cannot end
    // the same flight twice.
    Lost = false;
    Moving = false;
    if (ifEndGame) ifEndGame();
}

}  // namespace Minigames
