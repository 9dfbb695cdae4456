/*
 * Drives a helper character that idles at a home target, walks to work and returns. Init must come
 * first, as it supplies the home and the idle time limits that the idle routine uses. Walking or
 * playing an animation stops the random idle animations, and Idle starts them again. Blinking runs
 * as a separate routine controlled by a flag, so that it can fade its effect out before it ends.
 */
#include "game/timemanagement/simulation/operatives/ActionOperative.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/levels/modes/BaseLevelManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/operatives/IdleAnimations.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ActionOperative, Root::ROOT_PathWalker)

namespace {

// 0 at even times, 1 at odd ones, linear in between.
float Triangle(float timer) { return 1 - std::abs(std::clamp(std::fmod(timer, 2.0f), 0.0f, 2.0f) - 1); }

}  // namespace

// Idle comes last because it reads the home target and starts a routine with both thresholds.
void ActionOperative::Init(TM_ActionOperativeTarget* homeTarget) {
    _operativesHomeTarget = homeTarget;
    _idleMinTreshold = TM_Balance::Value("idleMinTime");
    _idleMaxTreshold = TM_Balance::Value("idleMaxTime");
    Idle();
}

// The assigned actor takes precedence; the component on the same object is the fallback, and the
// result may still be null.
Root::ROOT_Actor* ActionOperative::OwnActor() const { return Actor() ? Actor() : getComponent<Root::ROOT_Actor>(); }

void ActionOperative::Idle() {
    if (const TM_ActionOperativeTarget* home = _operativesHomeTarget.get()) {
        PlayAnimation(home->workDirection, home->ambientAnimation, true);
    }
    // PlayAnimation stops the routine too, but it is not called without a home. Stopping here
    // covers that case, so a second idle routine is not started beside the first.
    StopIdleRoutine();
    _idleRoutine = startRoutine(IdleRoutine());
    // Calling Idle while already idle refreshes the animation and the routine but leaves blinking
    // as it is.
    if (_currentState == State::Idle) return;
    _currentState = State::Idle;
    StopBlinking();
}

void ActionOperative::WalkTo(Root::ROOT_PathTarget* target, std::function<void()> onSuccess,
                             std::function<void()> onFailure, bool useStorySpeed, const std::string& animationName) {
    StopIdleRoutine();
    ROOT_PathWalker::WalkTo(target, std::move(onSuccess), std::move(onFailure), useStorySpeed, animationName);
}

// Walks home when standing elsewhere. An operative already at home, or without one, goes idle on
// the spot.
void ActionOperative::ResetToIdle() {
    const TM_ActionOperativeTarget* home = _operativesHomeTarget.get();
    if (home && Current() != home->node.get()) {
        GoToSpawnPoint();
        return;
    }
    Idle();
}

void ActionOperative::GoToSpawnPoint() {
    // The callback can run after the operative is gone, so it holds an engine pointer and tests it
    // instead of using this directly.
    const engine::Ptr<ActionOperative> self(this);
    auto idle = [self] {
        if (self) self->Idle();
    };
    _currentState = State::Moving;
    // A home it cannot reach leaves it idle where it stands.
    WalkTo(_operativesHomeTarget.get(), idle, idle);
}

// A failed walk sends the operative back through ResetToIdle. On success just the caller's action
// runs, so that action has to lead on to the next state.
void ActionOperative::MoveToTarget(Root::ROOT_PathTarget* target, std::function<void()> onWalkSuccessAction) {
    StopBlinking();
    _currentState = State::Moving;
    const engine::Ptr<ActionOperative> self(this);
    WalkTo(target, std::move(onWalkSuccessAction), [self] {
        if (self) self->ResetToIdle();
    });
}

void ActionOperative::PlayAnimation(Root::ROOT_MovementGraphNode::Direction direction, const std::string& name,
                                    bool loop) {
    // Comes before the early return, so even an empty name or a missing actor ends the random idle
    // animations.
    StopIdleRoutine();
    Root::ROOT_Actor* actor = OwnActor();
    if (!actor || name.empty()) return;
    bool flip = false;
    // The direction chooses the skeleton and also sets flip, which lets one skeleton serve
    // mirrored directions.
    const Root::SkeletonType type = Root::ROOT_Actor::DirectionToSkeletonType(direction, flip);
    actor->PlayAnimation(type, name, loop, flip);
}

// Holds the refusal animation for the configured work time. It does not go back to idle itself;
// whoever runs the routine must do that.
engine::Routine ActionOperative::NoRoutine() {
    StopIdleRoutine();
    if (Root::ROOT_Actor* actor = OwnActor()) actor->PlayAnimation(Root::SkeletonType::Default, "no", true);
    co_await engine::WaitSeconds{TM_Balance::Value("workTime")};
}

void ActionOperative::StartBlinking() {
    if (blink) return;
    blink = true;
    // A blink told to stop that has not restored the looks yet goes on instead.
    if (!_blinkRoutine.isRunning()) _blinkRoutine = startRoutine(Blink());
}

// The renderers are collected once, at the start, so a skeleton swapped in during the blink is not
// affected. One pulse takes two units of the timer: at 0.5 the triangle gives 0.5, at 1 it peaks,
// and at 2 it is back at 0.
engine::Routine ActionOperative::Blink() {
    const Root::ROOT_PathTarget::Meshes meshes = GetMeshRenderersToBlink();
    float timer = 0;
    while (blink) {
        timer += static_cast<float>(engine::Time::deltaTime()) * _blinkSpeed;
        const float fill = _blinkStrength * Root::ROOT_PathTarget::Hermite(Triangle(timer));
        Root::ROOT_PathTarget::ChangeMeshesFillAlpha(meshes, fill);
        co_await engine::NextFrame{};
    }
    // The loop can end in the middle of a pulse, so the fill is reset to leave no tint behind.
    Root::ROOT_PathTarget::ChangeMeshesFillAlpha(meshes, 0);
}

Root::ROOT_PathTarget::Meshes ActionOperative::GetMeshRenderersToBlink() const {
    const Root::ROOT_Actor* actor = OwnActor();
    engine::SkeletonAnimation* mesh = actor ? actor->skeletonAnimation.get() : nullptr;
    // Without a skeleton the list is empty, and the blink runs with nothing to change.
    if (!mesh) return {};
    return {engine::Ptr<engine::Renderer>(mesh)};
}

// The state changes to Waiting, so the next Idle call sees a change and stops the blinking.
void ActionOperative::TargetOperative() {
    _currentState = State::Waiting;
    StartBlinking();
}

void ActionOperative::StopIdleRoutine() { stopRoutine(_idleRoutine); }

void ActionOperative::OnAfterActionCooldown() { _currentState = State::Idle; }

engine::Routine ActionOperative::IdleRoutine() {
    // The actor is passed as a lookup rather than a pointer, so a change of actor can be picked up
    // while the routine runs.
    return RandomIdleAnimations([this] { return OwnActor(); }, _idleMinTreshold, _idleMaxTreshold);
}

}  // namespace TimeManagement
