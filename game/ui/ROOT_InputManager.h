#pragma once

#include <set>
#include <string>

#include "engine/core/component.h"

namespace Root {

// Controller and cursor input and the input blockers. So far: keys by name, the touch count and whether
// a text field takes typed input, all fed by scripts and tests.
class ROOT_InputManager : public engine::Component {
public:
    // Called by start-up in the fixed manager order; nothing to prepare yet.
    virtual void Init() {}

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
