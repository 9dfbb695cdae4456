#pragma once

#include <set>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {

class InputView;
class InputField;
class MinigamePopup;
class ROOT_InputBlocker;
class SelectableObject;

// Controller and cursor input and the input blockers. So far: keys by name, the touch count and whether
// a text field takes typed input, all fed by scripts and tests.
class ROOT_InputManager : public engine::Component {
public:
    engine::Ptr<ROOT_InputBlocker> transitionInputBlocker;
    engine::Ptr<ROOT_InputBlocker> inputBlocker;
    engine::Ptr<ROOT_InputBlocker> popupsInputBlocker;
    engine::Ptr<engine::RectTransform> buttonsAboveButtonBlockerParent;
    engine::Ptr<InputField> activeInputField;  // the own text field being typed in
    bool ControlAllowed = true;                // gameplay clicks allowed

    // Called by start-up in the fixed manager order.
    virtual void Init() {}

    // The view controller input navigates; none at start.
    InputView* CurrentView() const { return nullptr; }
    void SetView(InputView* /*view*/) {}
    void ReturnToPreviousView() {}
    void SetSelectableObject(int /*playerId*/, SelectableObject* /*selectableObject*/) {}
    void DeselectSelectedObject(int /*playerId*/) {}
    void DeselectSelectedObjects() {}
    void SetSinglePlayerInput() {}
    void SetMultiplayerInput() {}
    void ActivateAll() {}
    void DeactivateAll() {}
    void ActivatePlayer(int /*playerId*/) {}
    // Hands every controller's pointer input to a minigame popup and takes it back.
    void PassInput(MinigamePopup* /*popup*/) {}
    void ReleaseInput() {}

    void StartTransition() {}
    void StopTransition() {}
    bool TransitionBlockActive() const { return false; }
    bool TutorialBlockActive() const { return false; }
    ROOT_InputBlocker* InputBlocker() const { return inputBlocker.get(); }
    ROOT_InputBlocker* PopupsInputBlocker() const { return popupsInputBlocker.get(); }
    engine::RectTransform* ButtonsAboveButtonBlockerParent() const { return buttonsAboveButtonBlockerParent.get(); }
    // A UI button served the press: the next frame's player input is skipped.
    void SetInputServedUI(engine::GameObject* /*served*/) {}

    // The key counts as gone down until the end of the current frame.
    void PressKey(const std::string& keyName) { _keysDown.insert(keyName); }
    bool GetKeyDown(const std::string& keyName) const { return _keysDown.count(keyName) > 0; }
    int TouchCount() const { return _touchCount; }
    void SetTouchCount(int count) { _touchCount = count; }
    // Whether the active input field takes typed input.
    bool InputFieldTakesInput() const { return _inputFieldTakesInput; }
    void SetInputFieldTakesInput(bool value) { _inputFieldTakesInput = value; }

protected:
    void lateUpdate() override { _keysDown.clear(); }

private:
    std::set<std::string> _keysDown;
    int _touchCount = 0;
    bool _inputFieldTakesInput = false;
};

}  // namespace Root
