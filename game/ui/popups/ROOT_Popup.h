#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/ui/navigation/InputView.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// Base of every popup: registered with the UI manager for its whole life, visible while its own canvas
// is enabled, opened and closed through its animator's triggers "Reset", "InState" and "OutState",
// dimmed, pausing the current level and taking the back key. Its animation clips call
// OnOpenAnimationFinish and OnAnimationFinish by name; without an animator a closed popup stays
// visible until Close(true) or OnAnimationFinish.
class ROOT_Popup : public InputView {
public:
    static constexpr const char* RESET_TRIGGER = "Reset";
    static constexpr const char* IN_STATE_TRIGGER = "InState";
    static constexpr const char* OUT_STATE_TRIGGER = "OutState";

    bool showPopupDim = true;
    bool pauseGame = true;
    bool blockGameplayControl = true;
    bool playGenericPopupSound = true;
    bool isDebug = false;  // skipped by CloseOpenedPopups unless asked for debug popups
    std::vector<engine::Ptr<engine::Button>> closeButtons;
    engine::Ptr<engine::Button> returnButton;
    engine::Ptr<engine::Text> header;
    engine::Ptr<engine::Text> systemMessageText;
    std::vector<engine::Ptr<engine::GameObject>> objectsToActivateOnSwitch;

    void fields(engine::Fields& f) override;

    bool ShowPopupDim() const { return showPopupDim; }
    bool PauseGame() const { return pauseGame; }
    bool BlockGameplayControl() const { return blockGameplayControl; }
    bool PlayGenericPopupSound() const { return playGenericPopupSound; }
    bool IsDebug() const { return isDebug; }
    const std::vector<engine::Ptr<engine::Button>>& CloseButtons() const { return closeButtons; }
    engine::Text* Header() const { return header.get(); }
    // From Open until the end of the closing animation or an instant close.
    bool IsOpen() const { return _isOpen; }
    // The canvas is there and enabled.
    bool Visible() const;
    engine::Animator* AnimationStateMachine() const { return _animationStateMachine.get(); }

    // Counts for the first-opened and last-closed interactive popup events.
    virtual bool Interactive() const { return true; }
    // While the game is paused, controller input to this popup is ignored.
    virtual bool BlockInputOnPause() const { return true; }
    // Closed instantly before a content load.
    virtual bool ClearBeforeLoad() const { return false; }

    void Init() override;
    void OnViewReturn() override;
    virtual void Open();
    // Starts closing: "OutState", the level resumed unless another open popup pauses, unregistered.
    virtual void Close();
    // Close(), then the controller focus goes back to the previous view.
    virtual void Return();
    // The end of the closing animation: closed and hidden.
    virtual void OnAnimationFinish();
    // true: OnAnimationFinish at once, nothing else (the popup stays in the open list); false: Close().
    virtual void Close(bool instant);
    // The end of the opening animation: raises PopupShow.
    virtual void OnOpenAnimationFinish();
    virtual void OnClose();
    virtual void Refresh() {}
    // Closes and takes the back key.
    virtual bool TryHandlingEscape();
    // Moves in front of the highest open popup.
    virtual void SetOnTop();
    // Called by the closing animation: the animator is switched off.
    virtual void OnPopupClosed();
    virtual void OnPopupShow() {}

    void Show();
    void Hide();
    void SetSystemMessage(const std::string& text);
    void ToggleSwitchObjects();
    // Every set close button closes the popup; the return button returns.
    void InitCloseButtons();

protected:
    // The creation step: registration, hidden, and Init when the UI manager is already initialised.
    void awake() override;
    // The first frame wires the close buttons; kinds overriding it call it first.
    void start() override;
    void onDestroy() override;

    void SetIsOpen(bool open) { _isOpen = open; }
    // The console line on where the popup and the popup dim now stand.
    void LogPlacement() const;
    // The level manager of the current game mode paused (false) or resumed (true); nothing without one.
    static void PauseCurrentLevel(bool unpause);

private:
    void FetchComponents();

    engine::Ptr<engine::Animator> _animationStateMachine;
    engine::Ptr<engine::Canvas> _canvas;
    bool _isOpen = false;
    bool _initialized = false;
};

}  // namespace Root
