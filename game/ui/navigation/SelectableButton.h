#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/ui/input/InputTypes.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

class Button;

// The controller cursor's hold on a button: the listed face buttons and stick directions click it while
// it is usable.
class SelectableButton : public SelectableObject {
public:
    std::vector<ActionButtonType> interactionButtons{ActionButtonType::ButtonRight, ActionButtonType::ButtonLeft,
                                                     ActionButtonType::ButtonUp};
    std::vector<AxisDirection> directionButtons;

    void fields(engine::Fields& f) override;

    engine::Selectable* Selectable() const override;
    // The button is there, enabled and interactable, and (unless visibility is not required) active and
    // fully in view.
    bool CheckIfActive() const override;
    // A listed face button going down clicks it, unless a disabled key is pressed this frame.
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;
    // A listed direction clicks it when the stick has just moved there.
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                            ActionButtonEventType eventType) override;
    engine::GameObject* GetInteractionObject(ActionButtonType button) override;

protected:
    void awake() override;

private:
    // Whether the input manager reports a disabled key pressed this frame.
    static bool DisabledButtonPressed();
    void Click() const;

    engine::Ptr<Button> _button;  // the button on this object unless set
};

}  // namespace Root
