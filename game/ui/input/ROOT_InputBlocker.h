#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/services/IInputBlocker.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class ROOT_ClickCallback;

// A full-screen catcher of presses that lets at most one exception through: a UI button (by its screen
// rectangle), a click callback (by its collider's bounds) or a world object with an action. Its own
// full-screen button, a child, lands every press in Click. Shown, its object is active and it blocks.
class ROOT_InputBlocker : public engine::Component, public IInputBlocker {
public:
    bool showDebugGizmos = false;  // editor drawing of the exception rectangle; nothing at run time

    void fields(engine::Fields& f) override;

    // Takes the first button among its children (itself included) as its own, with Click as the only
    // listener, and hides.
    void Init();

    // Clears the exception, activates the object and blocks.
    void Show();
    // Show(), with the button as the exception; a null button leaves no way through.
    void Show(engine::Button* blockerExceptionButton);
    // Show(), with the callback as the exception; its object must carry a 2D collider.
    void Show(ROOT_ClickCallback* blockerExceptionCallback);
    // Show(), with the object and its action: a mode's pointer controller compares the object itself.
    void Show(engine::GameObject* go, std::function<void()> exceptionAction);
    // Clears the exception, deactivates the object and stops blocking; one Hide ends any number of Shows.
    void Hide() override;
    void StartBlocking() { Show(); }
    void StopBlocking() { Hide(); }
    // Forgets the exception; blocking and activity stay.
    void Clear();
    void CallExceptionAction();

    // The caller itself when it is the exception or lies under the parent of the buttons kept above the
    // blocker; otherwise none (blocked).
    ROOT_ClickCallback* GetCallbackByCaller(ROOT_ClickCallback* callerCallback) const;
    // The exception for itself, the caller when it lies above the blocker, else the blocker's own button.
    engine::Button* GetButtonByCaller(engine::Button* callerButton) const;
    bool IsExceptionButton(const engine::Button* buttonToTest) const;
    // The listener of the own button: forwards the press to the exception when the pointer is over it or
    // a game controller is used; otherwise the press is swallowed.
    virtual void Click();
    // Presses the exception as a click on it would, wherever the pointer is (the debug autoplay has
    // none): its button, its click callback or its object's action. False without an exception.
    bool ClickException();

    engine::Button* Button() const { return _button.get(); }
    void SetButton(engine::Button* button);
    bool Blocking() const { return _blocking; }
    void SetBlocking(bool blocking) { _blocking = blocking; }
    engine::GameObject* ExceptionObject() const { return _exceptionObject.get(); }
    void SetExceptionObject(engine::GameObject* go) { _exceptionObject = go; }
    // World units: x min, y min, width, height; all zero without an exception area.
    engine::Rect ExceptionRect() const { return _buttonBlockerExceptionRect; }
    // The pointer was inside the exception area at the last frame.
    bool MouseOverException() const { return mouseOverException; }

protected:
    void update() override;

private:
    // Under the parent of the input manager's buttonsAboveButtonBlockerParent.
    static bool IsAboveBlocker(const engine::GameObject& object);
    void SetButtonRect(const engine::Button& button);
    bool PassesToException() const;
    void PressExceptionButtonOrCallback();

    engine::Ptr<engine::Button> _button;
    bool _blocking = false;
    engine::Ptr<engine::GameObject> _exceptionObject;
    engine::Ptr<engine::Button> exceptionButton;
    engine::Ptr<ROOT_ClickCallback> exceptionClickCallback;
    bool mouseOverException = false;
    std::function<void()> _exceptionObjectAction;
    engine::Rect _buttonBlockerExceptionRect;
    bool _useUICamera = false;
};

}  // namespace Root
