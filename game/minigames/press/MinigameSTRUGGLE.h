#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/minigames/press/EndRoutine.h"
#include "game/minigames/press/LeafMinigame.h"

namespace Root {
class MinigameElementSlider;
}

namespace Minigames {

// Drag a slider's handle in strokes toward its end against a slow drain; won when the value reaches 1.
// Only movement in the slider's direction counts, and a stroke longer than dragRange lets go.
class MinigameSTRUGGLE : public LeafMinigame {
public:
    float dropPerSecond = 0.005f;   // drain step factor, and the value below which nothing drains
    float dropTimeInterval = 0.25f;  // drain step factor
    float targetDistance = 3500;     // pointer travel (PointerCoord) that moves the value by 1; the grip radius held
    float dragRange = 200;           // the longest stroke
    engine::Ptr<Root::MinigameElementSlider> activeSlider;
    bool drop = false;      // the drain may run this frame
    bool complete = false;
    float valueAtDragStart = 0;
    float dragStartCoord = 0;
    float originalColliderRadius = 0;

    void fields(engine::Fields& f) override;

    // The base start; a new run is not complete even when the last one was.
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnSliderDown(Root::MinigameElement* slider) override;
    void OnSliderUp(Root::MinigameElement* slider) override;
    void OnSliderHold(Root::MinigameElement* slider) override;
    engine::Routine FinishMinigame();

private:
    // The pointer's coordinate along the active slider: x for a horizontal one, y for a vertical one; in
    // screen pixels with a mouse, else the click's event position.
    float PointerCoord() const;
    // A slider among the world's sprites has no handle rectangle for the control to move: the handle is
    // carried along the slider's axis from where the first run found it (the value 0) to the mirror place
    // across the slider's middle (the value 1).
    void PlaceHandle(Root::MinigameElementSlider& element);

    std::optional<engine::Vector3> _handleAtMinimum;
};

}  // namespace Minigames
