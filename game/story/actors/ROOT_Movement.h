#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "game/story/actors/MovementDirection.h"

namespace engine {
class Transform;
}

namespace Root {

class ROOT_Actor;

// Moves its object toward one target point at a time: axis by axis like a figure on a floor grid (N and
// S change height and depth alike, E and W only x) or straight, playing the actor's walk of the facing,
// carrying riders and calling the requester back on arrival.
class ROOT_Movement : public engine::Component {
public:
    using Direction = MovementDirection;
    using TransitionType = MovementTransitionType;

    // One step north moves up and away from the viewer by the same amount; south the reverse.
    static constexpr engine::Vector3 UpForward{0, 1, 1};
    static constexpr engine::Vector3 DownBack{0, -1, -1};
    // How far short of the target a move on axes may end instead of turning for a last leg.
    static constexpr float DisplacementTolerance = 0.05f;

    // A request for one move.
    struct Parameters {
        engine::Vector3 target;
        Direction direction = Direction::N;
        // Called on arrival; for a target that is not final it starts the next move in the same frame.
        std::function<void()> callback;
        bool moveDirectlyToTarget = false;
        bool useStorySpeed = false;
        // A final move ends the walk: the object is placed on the target and stops moving.
        bool isFinalTarget = true;
        // Walk animation in the timeline parameter syntax; its "spd" sets the story speed.
        std::string animationName = "walk";
        TransitionType transitionType = TransitionType::Normal;
    };

    // Walk speed (units per second) at which the walk animation plays at time scale 1.
    float animationToMovementRatio = 1;
    // Units per second; the balance value "gameplaySpeed" of the object adds to it.
    float gameplaySpeed = 2;
    // Units per second of story walks without "spd".
    float storySpeed = 2;
    // Riders: objects moved along with this one.
    std::vector<engine::Ptr<engine::Transform>> attachedTransforms;
    // The movement this one rides on, or none.
    engine::Ptr<ROOT_Movement> masterMovement;

    void fields(engine::Fields& f) override;

    // Finds the actor on the object.
    void Init();
    // Starts a move; a rider that starts to walk stops riding.
    void GoTo(const Parameters& parameters);
    // A final, axis-by-axis, normal move facing the target.
    void GoTo(engine::Vector3 target, std::function<void()> callback, bool useStorySpeed,
              const std::string& animationName = "walk");
    // The axis with the larger distance decides; a tie goes vertical, the own position gives S.
    Direction GetDirectionToTarget(engine::Vector3 target) const;
    // The frame's step; only the first call in a frame moves.
    void OnUpdate();
    // Stays where it is without calling back; the next move starts from the actual position.
    void Stop();
    // Arrives at once.
    void Skip();
    void OverrideGameplaySpeed(float newSpeed) { gameplaySpeed = newSpeed; }
    void OverrideStorySpeed(float newSpeed) { storySpeed = newSpeed; }
    float WalkAnimationTimescale() const;
    bool IsMoving() const { return _isMoving; }
    // Called on the rider's movement: makes this object a rider of master.
    void Attach(ROOT_Movement* master, engine::Transform* slave);
    // The slave stops riding its master.
    void Detach(ROOT_Movement* slave);

    Direction CurrentDirection() const { return _currentDirection; }
    // Units per second of the move under way.
    float CurrentSpeed() const { return _currentSpeed; }

protected:
    void start() override;

private:
    float SpeedFor(const Parameters& parameters) const;
    void PlayWalk();
    // Lines the object up with the leg it turns onto.
    void SnapOnTurn();
    void StepStraight(float step, float distance);
    void StepOnAxes(float step, float distance);
    // Turns for the last leg of a move on axes: straight to the target from its row or column.
    void TurnForLastLeg(Direction direction, engine::Vector3 lineUp);
    void MoveBy(engine::Vector3 delta);
    void PlaceAt(engine::Vector3 position);
    void MoveRiders(engine::Vector3 delta);
    void FinishMovement();

    Direction _currentDirection = Direction::N;
    Direction _previousDirection = Direction::N;
    bool _moveDirectlyToTarget = false;
    TransitionType _transitionType = TransitionType::Normal;
    engine::Vector3 _target;
    engine::Vector3 _previousTarget;
    engine::Ptr<ROOT_Actor> _actor;
    bool _flipSkeleton = false;
    bool _useStorySpeed = false;
    bool _isFinalTarget = true;
    bool _isFirstMovement = true;
    float _currentSpeed = 0;
    long _currentFrameCount = -1;
    std::function<void()> _callback;
    std::string _animationName;
    bool _isMoving = false;
};

}  // namespace Root
