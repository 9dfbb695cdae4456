#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

class SkinableImage;

// The small flying icon (the crown) of a completed objective: shown where it was placed, then flown
// straight to its target and hidden there.
class ObjectiveSet : public engine::Component {
public:
    static constexpr const char* SHOW_ANIMATION = "IngameMenu_ObjectiveCompleted_Crown";
    static constexpr const char* ROTATE_TRIGGER = "Rotate";

    float MoveSpeed = 0;  // world units per second
    bool StartMoving = false;
    engine::Vector3 Target;
    engine::Ptr<engine::GameObject> ObjectiveCompleted;
    engine::Ptr<Root::SkinableImage> SkinableImage;
    engine::Ptr<engine::GameObject> ObjectivesUI;

    void fields(engine::Fields& f) override;

    // Shown, with the object it completes, ready to fly to target; onFlyEnd runs on arrival.
    void Init(engine::Vector3 target, float speed, std::function<void()> onFlyEnd);
    // Its show animation from the start.
    void Show();
    void Rotate();
    void OnTargetReached();
    engine::Vector3 StartPosition() const { return _startPosition; }

protected:
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

private:
    engine::Vector3 _startPosition;
    engine::Ptr<engine::Animator> _animator;
    std::function<void()> _onFlyEnd;
};

}  // namespace Root
