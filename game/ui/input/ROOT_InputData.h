#pragma once

#include <deque>
#include <string>

#include "engine/base/math.h"
#include "game/ui/input/InputTypes.h"

namespace engine {
class ControllerPlayer;
}

namespace Root {

// One player's input of one frame: the stick, the face button acting and its phase (or the mouse's left
// button when no face button acts), the pointer in world space and the back action; and what the last
// interpretation saw. A frame carries one mouse phase: when the button is pressed and released within one
// frame, the press comes in that frame and the release in the next, so both reach the controllers.
class ROOT_InputData {
public:
    // The mouse is the mapping's player that owns it; either may be none (then it reads idle).
    ROOT_InputData(engine::ControllerPlayer* inputPlayer, engine::ControllerPlayer* mouse)
        : _inputPlayer(inputPlayer), _mouse(mouse) {}

    engine::Vector2 AxisVector;  // x "Move Horizontal", y "Move Vertical"
    Root::AxisDirection AxisDirection = Root::AxisDirection::None;
    ActionButtonType ButtonType = ActionButtonType::None;
    Root::ActionButtonEventType ActionButtonEventType = Root::ActionButtonEventType::None;
    engine::Vector3 MousePosition;  // world space, through the main camera
    bool Escape = false;            // "Escape" went down this frame
    float DeltaTime = 0;            // the frame time, scaled
    ActionButtonType PreviousButtonType = ActionButtonType::None;
    Root::ActionButtonEventType PreviousEventType = Root::ActionButtonEventType::None;
    Root::AxisDirection PreviousDirection = Root::AxisDirection::None;

    engine::ControllerPlayer* InputPlayer() const { return _inputPlayer; }
    engine::ControllerPlayer* Mouse() const { return _mouse; }

    // Reads the stick, its direction, the button and its phase, the pointer, the back action and the
    // frame time, in this order.
    void Refresh();
    void RefreshAxis();
    // The first face button acting, tried Down, Up, Right, Left; sets the phase as GetButtonByType does.
    ActionButtonType Button();
    // The type when its action went down, is held or went up (its phase set); otherwise None, with the
    // phase of the mouse's left button.
    ActionButtonType GetButtonByType(ActionButtonType type);
    bool EscapeInput() const;
    void SavePrevInput();

    // "Action Down", "Action Right", "Action Left", "Action Up"; empty for None.
    static std::string ActionButtonTypeToName(ActionButtonType type);

private:
    // Queues this frame's presses and releases of the mouse in their order and takes the first owed.
    void RefreshMousePhase();

    engine::ControllerPlayer* _inputPlayer;
    engine::ControllerPlayer* _mouse;
    Root::ActionButtonEventType _mousePhase = Root::ActionButtonEventType::None;
    std::deque<Root::ActionButtonEventType> _owedMousePhases;
    long _mousePhaseFrame = -1;  // the frame the mouse phase was read in
};

}  // namespace Root
