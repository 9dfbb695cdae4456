/*
 * Drives a level clock through animator parameters. Init finds the animator and works out the
 * countdown speed, StartClock and StopClock pass it that speed or zero, and the freeze calls also
 * signal the parent object's animator. OnClockFinish is registered by name, so the animation can
 * call it.
 */
#include "game/ui/widgets/ROOT_Clock.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Clock, engine::Component)
ENGINE_METHOD(ROOT_Clock, OnClockFinish)

void ROOT_Clock::fields(engine::Fields& f) { f("clockType", clockType); }

// With 61 seconds the speed is 1 / 60, so one pass takes 60 seconds; with 1 second or less it is
// 0.
void ROOT_Clock::Init(float wholeTime) {
    _animator = getComponent<engine::Animator>();
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    animator->speed = 1;
    // A start asked during the last run would otherwise begin the new one before its own start.
    animator->resetTrigger("Countdown");
    animator->setTrigger("Reset");
    animator->setTrigger("Init");
    // A second or less would give an endless or backward countdown.
    _clockSpeed = wholeTime > 1 ? 1 / (wholeTime - 1) : 0;
}

// Needs an earlier Init: the animator and the speed come from there, and without an animator
// nothing happens.
void ROOT_Clock::StartClock() {
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    animator->setTrigger("Countdown");
    animator->setFloat(COUNTDOWN_SPEED, _clockSpeed);
}

void ROOT_Clock::StopClock() {
    if (engine::Animator* animator = _animator.get()) animator->setFloat(COUNTDOWN_SPEED, 0);
}

// Looked up on first use and kept; while no parent animator is found, each call looks again.
engine::Animator* ROOT_Clock::ParentAnimator() {
    if (!_parentAnimator) {
        engine::GameObject* parent = gameObject().parent();
        _parentAnimator = parent ? parent->getComponent<engine::Animator>() : nullptr;
    }
    return _parentAnimator.get();
}

void ROOT_Clock::FreezeEnter() {
    if (engine::Animator* animator = _animator.get()) animator->setTrigger("FreezeEnter");
    if (engine::Animator* parent = ParentAnimator()) parent->setTrigger("StartFreeze");
}

void ROOT_Clock::FreezeLeave() {
    if (engine::Animator* animator = _animator.get()) animator->setTrigger("FreezeLeave");
    if (engine::Animator* parent = ParentAnimator()) parent->setTrigger("EndFreeze");
}

void ROOT_Clock::OnClockFinish() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnClockFinished();
}

}  // namespace Root
