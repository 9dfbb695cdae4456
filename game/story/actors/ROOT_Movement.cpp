/*
 * Walks an object toward one target at a time. GoTo stores the request, picks the speed and starts
 * the walk animation; OnUpdate then advances one step per frame, straight or axis by axis, until
 * FinishMovement runs the callback, which may call GoTo for the next leg. A turn is noticed at the
 * next update, by comparing the current direction with the previous one.
 */
#include "game/story/actors/ROOT_Movement.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Movement, engine::Component)

namespace {

bool IsVertical(MovementDirection direction) {
    return direction == MovementDirection::N || direction == MovementDirection::S;
}

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void ROOT_Movement::fields(engine::Fields& f) {
    f("animationToMovementRatio", animationToMovementRatio)("gameplaySpeed", gameplaySpeed)("storySpeed", storySpeed)(
        "attachedTransforms", attachedTransforms)("masterMovement", masterMovement);
}

void ROOT_Movement::start() { Init(); }

void ROOT_Movement::Init() { _actor = getComponent<ROOT_Actor>(); }

void ROOT_Movement::GoTo(const Parameters& parameters) {
    // A walk may be asked for before the first frame.
    if (!_actor) Init();
    // Otherwise the master's steps would be added to this object's own.
    Detach(this);
    // A chained leg remembers the point the last leg aimed at, not where the object stopped, so
    // that SnapOnTurn can remove the small remainder.
    _previousTarget = _isFirstMovement ? transform().position() : _target;
    _isFirstMovement = false;
    _previousDirection = _currentDirection;
    _isMoving = true;
    _target = parameters.target;
    _currentDirection = parameters.direction;
    _moveDirectlyToTarget = parameters.moveDirectlyToTarget;
    _callback = parameters.callback;
    _useStorySpeed = parameters.useStorySpeed;
    _isFinalTarget = parameters.isFinalTarget;
    _animationName = parameters.animationName;
    _transitionType = parameters.transitionType;
    // Must precede PlayWalk, whose time scale is derived from the current speed.
    _currentSpeed = SpeedFor(parameters);
    PlayWalk();
}

void ROOT_Movement::GoTo(engine::Vector3 target, std::function<void()> callback, bool useStorySpeed,
                         const std::string& animationName) {
    Parameters parameters;
    parameters.target = target;
    parameters.direction = GetDirectionToTarget(target);
    parameters.callback = std::move(callback);
    parameters.useStorySpeed = useStorySpeed;
    parameters.animationName = animationName;
    GoTo(parameters);
}

// In a story "walk(spd=3)" gives 3, while a value that does not parse counts as 0 and falls back
// to storySpeed with a warning. In gameplay the balance value is added: 2 and 0.5 give 2.5.
float ROOT_Movement::SpeedFor(const Parameters& parameters) const {
    float base = gameplaySpeed;
    float speed = gameplaySpeed;
    std::string given;
    if (parameters.useStorySpeed) {
        base = storySpeed;
        const FUNCTIONS::TimelineParams params = FUNCTIONS::GetTimelineParams(parameters.animationName, "animation");
        const auto spd = params.find("spd");
        given = spd == params.end() ? std::string() : spd->second;
        speed = given.empty() ? storySpeed : engine::parseFloat32Invariant(given).value_or(0.0f);
    } else if (const ROOT_BalanceManager* balance = Managers::BalanceManager()) {
        speed += balance->GetValueForObject("gameplaySpeed", gameObject());
        given = engine::formatShortest(speed);
    }
    if (speed > 0) return speed;
    // A standing walker would never arrive.
    ROOT_DebugManager::WarningPrompt("Movement of " + gameObject().name() + ": speed \"" + given +
                                     "\" is not above 0, walking at " + engine::formatShortest(base));
    return base;
}

void ROOT_Movement::PlayWalk() {
    if (!_actor) return;
    bool flip = false;
    const ROOT_Actor::SkeletonType type = ROOT_Actor::DirectionToSkeletonType(_currentDirection, flip);
    _flipSkeleton = flip;
    // Not forced, so a next leg with the same walk and skeleton type continues the running
    // animation.
    _actor->PlayAnimation(type, _animationName, true, _flipSkeleton, WalkAnimationTimescale(), false);
}

ROOT_Movement::Direction ROOT_Movement::GetDirectionToTarget(engine::Vector3 target) const {
    const engine::Vector3 at = transform().position();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    if (std::abs(dx) > std::abs(dy)) return dx > 0 ? Direction::E : Direction::W;
    return dy > 0 ? Direction::N : Direction::S;
}

float ROOT_Movement::WalkAnimationTimescale() const { return _currentSpeed / animationToMovementRatio; }

void ROOT_Movement::OnUpdate() {
    const long frame = engine::Time::frameCount();
    if (_currentFrameCount == frame) return;
    // Noted even while idle, so a move requested after this call takes its first step in the next
    // frame.
    _currentFrameCount = frame;
    if (!_isMoving) return;

    const engine::Vector3 start = transform().position();
    if (_currentDirection != _previousDirection) {
        SnapOnTurn();
        PlayWalk();
        _previousDirection = _currentDirection;
    }
    if (_transitionType == TransitionType::Teleport) transform().setPosition(_target);
    MoveRiders(transform().position() - start);

    // At speed 2 a frame of 0.05 s gives a step of 0.1. After a teleport the distance is 0, so a
    // step above 0 finishes the move in this same frame.
    const float step = static_cast<float>(engine::Time::deltaTime()) * _currentSpeed;
    const float distance = PlanarDistance(transform().position(), _target);
    if (_moveDirectlyToTarget) StepStraight(step, distance);
    else StepOnAxes(step, distance);
}

void ROOT_Movement::SnapOnTurn() {
    const bool wasVertical = IsVertical(_previousDirection);
    // A reversal on one axis lines nothing up.
    if (wasVertical == IsVertical(_currentDirection)) return;
    // Example: a leg north to (0, 5, 5) ended at (0, 4.95, 4.95); turning east takes y and z from
    // that target, so the new row is exact. A last leg runs straight and lines up with its own
    // target instead.
    const engine::Vector3 line = _moveDirectlyToTarget ? _target : _previousTarget;
    const engine::Vector3 at = transform().position();
    if (wasVertical) transform().setPosition({at.x, line.y, line.z});
    else transform().setPosition({line.x, at.y, at.z});
}

void ROOT_Movement::StepStraight(float step, float distance) {
    if (distance < step) return FinishMovement();
    MoveBy((_target - transform().position()).normalized() * step);
}

void ROOT_Movement::StepOnAxes(float step, float distance) {
    const engine::Vector3 at = transform().position();
    const float ax = std::abs(_target.x - at.x);
    const float ay = std::abs(_target.y - at.y);
    // Saves a tiny last leg: with a step of 0.1, a walker on the target's row but 0.14 short in x
    // ends here, since 0.04 is within the tolerance; 0.3 short, it turns.
    const bool nearEnough = std::abs(distance - step) <= DisplacementTolerance;
    // Steps head for the target, not along the leg's direction: a walker that starts off its node (risen
    // from a seat beyond it) would otherwise walk away from it for ever.
    if (IsVertical(_currentDirection)) {
        if (ay >= step) return MoveBy((_target.y > at.y ? UpForward : DownBack) * step);
        if (ax <= step || nearEnough) return FinishMovement();
        return TurnForLastLeg(at.x > _target.x ? Direction::W : Direction::E, {at.x, _target.y, at.z});
    }
    if (ax >= step) return MoveBy({_target.x > at.x ? step : -step, 0, 0});
    if (ay <= step || nearEnough) return FinishMovement();
    TurnForLastLeg(at.y > _target.y ? Direction::S : Direction::N, {_target.x, at.y, at.z});
}

// From the next update on StepStraight takes over. That update also sees the changed direction,
// switches the walk and, after a vertical leg, takes z from the target, which lineUp leaves alone.
void ROOT_Movement::TurnForLastLeg(Direction direction, engine::Vector3 lineUp) {
    _currentDirection = direction;
    _moveDirectlyToTarget = true;
    PlaceAt(lineUp);
}

void ROOT_Movement::MoveBy(engine::Vector3 delta) {
    transform().setPosition(transform().position() + delta);
    MoveRiders(delta);
}

void ROOT_Movement::PlaceAt(engine::Vector3 position) { MoveBy(position - transform().position()); }

void ROOT_Movement::MoveRiders(engine::Vector3 delta) {
    for (const engine::Ptr<engine::Transform>& rider : attachedTransforms) {
        if (rider) rider->setPosition(rider->position() + delta);
    }
}

// State is settled before the callback, because that may call GoTo, which sets _isMoving again;
// clearing it afterwards would halt the new move. A leg that is not final is not placed on its
// target; SnapOnTurn removes the remainder if the next leg turns.
void ROOT_Movement::FinishMovement() {
    if (_isFinalTarget) {
        _isMoving = false;
        _isFirstMovement = true;
        // Riders stay where they are: the snap is at most one step.
        transform().setPosition(_target);
    }
    _moveDirectlyToTarget = false;
    // The callback may start the next move, which replaces it.
    const std::function<void()> callback = _callback;
    if (callback) callback();
}

// Target and callback stay stored, but Skip has no effect afterwards, as it acts only on a move
// under way.
void ROOT_Movement::Stop() {
    _isMoving = false;
    _isFirstMovement = true;
}

void ROOT_Movement::Skip() {
    if (_isMoving) FinishMovement();
}

// Expects slave to be this object's own transform: the list receives this transform while the back
// link is set on the slave's movement, and Detach finds the entry only if both name the same
// object.
void ROOT_Movement::Attach(ROOT_Movement* master, engine::Transform* slave) {
    if (!master || !slave) return;
    master->attachedTransforms.emplace_back(&transform());
    if (ROOT_Movement* riding = slave->getComponent<ROOT_Movement>()) riding->masterMovement = master;
}

void ROOT_Movement::Detach(ROOT_Movement* slave) {
    if (!slave || !slave->masterMovement) return;
    // The list is reached through masterMovement, so it is edited before the link is cleared.
    std::erase_if(slave->masterMovement->attachedTransforms,
                  [slave](const engine::Ptr<engine::Transform>& rider) { return rider.get() == &slave->transform(); });
    slave->masterMovement = nullptr;
}

}  // namespace Root
