#pragma once

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/minigames/press/EndRoutine.h"
#include "game/minigames/press/LeafMinigame.h"

namespace engine {
class GameObject;
}

namespace Minigames {

// Pump a fill object up to its full size with presses of any button while it shrinks steadily; won at
// full size in x and y.
class MinigamePUMP : public LeafMinigame {
public:
    engine::Ptr<engine::GameObject> fillObject;  // grows; its first start's local scale is the target
    float fillPercentPerPush = 0;                // growth per press, percent of the target
    engine::Ptr<engine::GameObject> textInstructionsObject;
    float dropPercentPerSecond = 0;              // shrink per second, percent of the target

    bool complete = false;
    bool started = false;
    engine::Vector3 increment;
    engine::Vector3 drop;
    engine::Vector3 targetScale;

    void fields(engine::Fields& f) override;

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnButtonDown(Root::MinigameElement* button) override;

    // Adds the step to the fill's x and y, each kept between 0 and the target; z stays 1.
    void SetFillScale(engine::Vector3 step);
    engine::Routine FinishMinigame();

private:
    bool IsFull() const;

    bool _targetKnown = false;
};

}  // namespace Minigames
