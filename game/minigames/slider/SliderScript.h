#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/minigames/slider/SliderDirection.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Minigames {

// The slider board's piece: glides to the cell its minigame chose, or, lost, flies forward until it is out
// of sight (or has flown lostDistanceLimit units, so that a run without cameras ends too).
class SliderScript : public Root::MinigameElement {
public:
    float speed = 5;  // units per second
    bool Moving = false;
    bool CanCrush = false;  // stopped since the minigame last looked
    bool Lost = false;
    bool Won = false;
    float lostDistanceLimit = 30;  // units
    std::function<void()> ifEndGame;  // run once a lost piece is gone
    std::function<void(engine::GameObject*)> _bumpAction;  // stopped against something but the target
    engine::Vector3 targetPosition;
    engine::Ptr<engine::Animator> anim;

    void fields(engine::Fields& f) override;

    void Init(float pieceSpeed, std::function<void()> action, std::function<void(engine::GameObject*)> bumpAction,
              engine::Vector3 target);
    // Turns the piece to face the direction.
    void SetAnimationDirection(SliderDirection direction);
    // One frame of movement towards destination; lost, destination is a direction in the piece's own frame.
    void OnUpdate(engine::Vector3 destination, float deltaTime);
    // Sent off the board: flies until out of sight.
    void SetLost();
    void ChangeSpeed(float pieceSpeed) { speed = pieceSpeed; }
    static engine::Vector2 GetXYVector(engine::Vector3 vector) { return {vector.x, vector.y}; }

protected:
    void onBecameInvisible() override;

private:
    void Arrive(engine::Vector3 destination);
    void EndLost();

    float _lostTravel = 0;
};

}  // namespace Minigames
