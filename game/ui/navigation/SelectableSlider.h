#pragma once

#include "engine/core/object.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

class Slider;

// The controller cursor's hold on a slider: a push along its axis moves it one step; a held stick stays
// on the slider without moving it further.
class SelectableSlider : public SelectableObject {
public:
    int numberOfSteps = 6;

    void fields(engine::Fields& f) override;

    engine::Selectable* Selectable() const override;
    // Active, and the slider is there, enabled, interactable and fully in view.
    bool CheckIfActive() const override;
    // E and N add a step of 1 / numberOfSteps, W and S take one, whichever way the slider runs; other
    // directions are not taken.
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                            ActionButtonEventType eventType) override;

protected:
    void awake() override;

private:
    engine::Ptr<Slider> _slider;  // the slider on this object unless set
};

}  // namespace Root
