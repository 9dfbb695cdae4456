#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "game/ui/navigation/InputView.h"

namespace Root {

// Base of the full-screen menus the UI manager shows one at a time. An enabled menu waits until it is
// ready, then collects its selectables, frames the camera and takes the controller focus. Disabled at
// creation until the UI manager has initialised.
class Menu : public InputView {
public:
    // Between Enable and Disable.
    bool IsEnabled() const { return _isEnabled; }

    void Init() override;
    // Instant menu framing; the in-game menu frames nothing.
    virtual void InitCamera();
    // Activates the menu's object and starts its start-up: wait until ready, Init, take the focus.
    virtual void Enable();
    virtual bool IsReadyToInit() const { return true; }
    // Deactivates the menu's object, then calls onFinish when given; kinds may animate first.
    virtual void Disable(std::function<void()> onFinish);

protected:
    // The creation hook: registered with the UI manager, disabled while it is not initialised.
    void awake() override;
    void onDestroy() override;

    void SetIsEnabled(bool enabled) { _isEnabled = enabled; }

private:
    engine::Routine StartUp();

    bool _isEnabled = false;
};

}  // namespace Root
