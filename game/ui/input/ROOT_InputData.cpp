/*
 * Takes a per-frame snapshot of one player's stick, buttons, mouse and escape key. Refresh works
 * in a fixed order: the direction is derived from the axis just read, and the mouse phase must be
 * known before the buttons, which fall back on it. SavePrevInput copies the current event, button
 * and direction, so it has to run before the next Refresh overwrites them.
 */
#include "game/ui/input/ROOT_InputData.h"

#include "engine/core/time.h"
#include "engine/input/controllers.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

namespace {
constexpr const char* HorizontalAxis = "Move Horizontal";
constexpr const char* VerticalAxis = "Move Vertical";
constexpr const char* EscapeAction = "Escape";
}  // namespace

void ROOT_InputData::Refresh() {
    const ROOT_InputManager* input = Managers::InputManager();
    RefreshAxis();
    AxisDirection = input ? input->GetAxisDirection(AxisVector) : Root::AxisDirection::None;
    RefreshMousePhase();
    ButtonType = Button();
    MousePosition = input ? input->MousePosition() : engine::Vector3{};
    Escape = EscapeInput();
    DeltaTime = static_cast<float>(engine::Time::deltaTime());
}

void ROOT_InputData::RefreshAxis() {
    AxisVector = _inputPlayer ? _inputPlayer->getAxis2D(HorizontalAxis, VerticalAxis) : engine::Vector2{};
}

ActionButtonType ROOT_InputData::Button() {
    for (ActionButtonType type : {ActionButtonType::ButtonDown, ActionButtonType::ButtonUp,
                                  ActionButtonType::ButtonRight, ActionButtonType::ButtonLeft}) {
        // The first active button wins, and returning at once keeps its phase from being
        // overwritten by the next probe. With Action Up held and Action Left just pressed, the
        // result is ButtonUp with ButtonHold.
        if (GetButtonByType(type) != ActionButtonType::None) return type;
    }
    return ActionButtonType::None;
}

// Each call also rewrites ActionButtonEventType, even when the button is idle.
ActionButtonType ROOT_InputData::GetButtonByType(ActionButtonType type) {
    using Phase = Root::ActionButtonEventType;
    ActionButtonEventType = Phase::None;
    const std::string action = ActionButtonTypeToName(type);
    if (_inputPlayer && !action.empty()) {
        // The press is tested before the hold, so a button reported as both counts as ButtonDown.
        if (_inputPlayer->getButtonDown(action)) ActionButtonEventType = Phase::ButtonDown;
        else if (_inputPlayer->getButton(action)) ActionButtonEventType = Phase::ButtonHold;
        else if (_inputPlayer->getButtonUp(action)) ActionButtonEventType = Phase::ButtonUp;
        if (ActionButtonEventType != Phase::None) return type;
    }
    // With no button active, the event type carries the mouse phase, so a mouse click shows as
    // type None with a phase other than None.
    ActionButtonEventType = _mousePhase;
    return ActionButtonType::None;
}

void ROOT_InputData::RefreshMousePhase() {
    using Phase = Root::ActionButtonEventType;
    const long frame = engine::Time::frameCount();
    // A second Refresh in the same frame keeps the phase; reading the mouse again would queue its
    // press or release twice.
    if (frame == _mousePhaseFrame) return;
    // What a frame this snapshot skipped still owed is stale.
    if (frame != _mousePhaseFrame + 1) _owedMousePhases.clear();
    _mousePhaseFrame = frame;
    const bool held = _mouse && _mouse->getMouseButton();
    const bool released = _mouse && _mouse->getMouseButtonUp();
    // A button held again at the end was let go before its new press.
    if (released && held) _owedMousePhases.push_back(Phase::ButtonUp);
    if (_mouse && _mouse->getMouseButtonDown()) _owedMousePhases.push_back(Phase::ButtonDown);
    if (released && !held) _owedMousePhases.push_back(Phase::ButtonUp);
    if (_owedMousePhases.empty()) {
        _mousePhase = held ? Phase::ButtonHold : Phase::None;
        return;
    }
    // One phase is handed out per frame. A release and new press in frame 10 give ButtonUp there,
    // ButtonDown in frame 11 and, if still held, ButtonHold in frame 12.
    _mousePhase = _owedMousePhases.front();
    _owedMousePhases.pop_front();
}

bool ROOT_InputData::EscapeInput() const { return _inputPlayer && _inputPlayer->getButtonDown(EscapeAction); }

void ROOT_InputData::SavePrevInput() {
    PreviousEventType = ActionButtonEventType;
    PreviousButtonType = ButtonType;
    PreviousDirection = AxisDirection;
}

std::string ROOT_InputData::ActionButtonTypeToName(ActionButtonType type) {
    switch (type) {
    case ActionButtonType::ButtonDown: return "Action Down";
    case ActionButtonType::ButtonRight: return "Action Right";
    case ActionButtonType::ButtonLeft: return "Action Left";
    case ActionButtonType::ButtonUp: return "Action Up";
    case ActionButtonType::None: break;
    }
    return "";
}

}  // namespace Root
