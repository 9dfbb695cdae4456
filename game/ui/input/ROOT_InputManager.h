#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/key_code.h"
#include "game/ui/input/ControllerHintSet.h"
#include "game/ui/input/InputTypes.h"
#include "game/ui/input/ROOT_PlayerConfig.h"

namespace engine {
class ControllerPlayer;
class GameObject;
class RectTransform;
class StandaloneInputModule;
}  // namespace engine

namespace Root {

class ControllerCursor;
class FlyingSelectionFrame;
class InputView;
class InputField;
class ITutorialBlockingEvent;
class MinigamePopup;
class ROOT_InputBlocker;
class ROOT_PlayerUIController;
class ReticleCursorInputModule;
class SelectableObject;

// The one input component of the base scene. It owns a player controller per acting player (at most
// four), the current navigable view with a stack of the views before it, the players' selection frames,
// colours and button hints, the input blockers, the tutorial block, the keys that disable controller
// buttons and the stick's eight directions; every frame it lets each active player controller read and
// interpret its input. Debug scripts and tests also feed it keys by name and a touch count.
class ROOT_InputManager : public engine::Component {
public:
    // Views kept below the current one.
    static constexpr int MaxStackedViews = 4;

    engine::Ptr<ROOT_InputBlocker> transitionInputBlocker;  // during screen transitions; may be absent
    engine::Ptr<ROOT_InputBlocker> inputBlocker;            // the general one (tutorials, play flow)
    engine::Ptr<ROOT_InputBlocker> popupsInputBlocker;      // the settings popup's; not initialised here
    // Its parent holds the buttons that stay clickable above the general blocker.
    engine::Ptr<engine::RectTransform> buttonsAboveButtonBlockerParent;
    std::vector<ControllerHintSet> controllerHintSets;  // one per player id
    float diagonalAxisZoneSize = 45;                     // degrees: the width of each diagonal sector
    float axisDeadZone = 0.25f;                          // stick length at or below which there is no direction
    engine::Ptr<engine::StandaloneInputModule> standaloneInputModule;  // the UI's pointer module
    // The controller's free cursor and the UI pointer module it switches on; either may be absent.
    engine::Ptr<ControllerCursor> controllerCursor;
    engine::Ptr<ReticleCursorInputModule> reticleCursorInputModule;
    std::vector<ROOT_PlayerConfig> playerConfigs;  // one per player id
    engine::Ptr<InputField> activeInputField;  // the own text field being typed in
    bool ControlAllowed = true;                // gameplay clicks allowed; the level managers set it
    bool OperativeTutorialBlocker = false;     // the running timeline block is a tutorial event
    // Raised by the player controllers: a press over the UI, and any release.
    engine::Event<> ControllerDownOverUI;
    engine::Event<> ControllerUp;

    ROOT_InputManager();
    ~ROOT_InputManager() override;

    void fields(engine::Fields& f) override;

    // Called once by start-up in the fixed manager order: the blockers, the mapping's players and mouse,
    // a single-player controller, the selection frames, the cursor switched off, Backspace among the
    // disabled keys.
    virtual void Init();
    // No input is handled before Init.
    bool Initialized() const { return _initialized; }

    // Players.
    void SetSinglePlayerInput();
    // One controller per input player, in player order; the previous ones get no more input.
    void SetMultiplayerInput();
    void ActivateAll();
    void DeactivateAll();
    void ActivatePlayer(int playerId);
    // The whole list, index = player id.
    std::vector<ROOT_PlayerUIController*> CurrentPlayerControllers() const;
    // Those whose IsActive holds, in order; always the first ones of the list.
    std::vector<ROOT_PlayerUIController*> GetActiveControllers() const;
    // Some controller has the object selected.
    bool CheckIfOccupy(const SelectableObject* selectableObject) const;
    // Hands every controller's pointer input to a minigame popup and takes it back.
    void PassInput(MinigamePopup* popup);
    void ReleaseInput();

    // Views and selections. The view controller input navigates; none at start.
    InputView* CurrentView() const { return _currentView.get(); }
    // Makes the view current, pushing the current one (at most four are kept, the oldest forgetting its
    // selections); the stack's newest view becomes current without a push.
    void SetView(InputView* view);
    // The newest stacked view becomes current again and is taken off the stack; nothing without one.
    void ReturnToPreviousView();
    // The stacked views, oldest first; an entry is empty where no view was current.
    const std::vector<engine::Ptr<InputView>>& ViewStack() const { return _viewStack; }
    void SetSelectableObject(int playerId, SelectableObject* selectableObject);
    // For every active player.
    void SetSelectableObject(SelectableObject* selectableObject);
    void DeselectSelectedObject(int playerId);
    void DeselectSelectedObjects();

    // Players' frames, colours and hints; none (white) for an id without configuration.
    FlyingSelectionFrame* SelectionFrame(int playerId) const;
    engine::Color PlayerColor(int playerId) const;
    ControllerHintSet* HintSet(int playerId);
    void HideAllHints();
    void HideAllHintsForPlayer(int playerId);

    // Blockers. While the transition blocker blocks, no player controller handles input.
    void StartTransition();
    void StopTransition();
    bool TransitionBlockActive() const;
    ROOT_InputBlocker* InputBlocker() const { return inputBlocker.get(); }
    // The general blocker of the registry's input manager; none without either.
    static ROOT_InputBlocker* GeneralInputBlocker();
    ROOT_InputBlocker* PopupsInputBlocker() const { return popupsInputBlocker.get(); }
    engine::RectTransform* ButtonsAboveButtonBlockerParent() const { return buttonsAboveButtonBlockerParent.get(); }

    // The tutorial block: a flag the tutorials set, and the story event waiting on one object.
    void SetTutorialBlocker(ITutorialBlockingEvent* tutorialEvent, engine::GameObject* tutorialObject);
    // True with both when an event is stored; false with neither otherwise.
    bool TryGetTutorialBlockingEvent(ITutorialBlockingEvent*& tutorialEvent, engine::GameObject*& tutorialObject) const;
    bool TutorialBlockActive() const;
    void SetTutorialBlock(bool block) { _tutorialBlock = block; }
    // Forgets the stored event, finishes it and raises TutorialClickForced with its object.
    void ForceTutorialClick();
    void ClearTutorialBlockers();
    // Also clears the flag.
    void ClearTutorialBlocking();

    // A UI button served the press: the next frame's player input is skipped.
    void SetInputServedUI(engine::GameObject* /*served*/) { _inputServedUI = true; }
    bool InputServedUI() const { return _inputServedUI; }

    // Pointer queries. World positions through the main camera or the UI camera; zero without it.
    engine::Vector3 MousePosition() const;
    engine::Vector3 MousePositionUI() const;
    // The mouse, or the first touch when there is one, is over a UI element.
    bool IsControllerOverUi() const;
    // Bounds included.
    bool IsMouseInsideScreen() const;
    // False for a press (Down) or release (Up) of this frame that lands on the UI: game pieces ignore it.
    bool IsObjectInputValid(InputMode mode) const;

    // Directions. None at or below the dead zone; otherwise the sector of the angle from straight up.
    AxisDirection GetAxisDirection(engine::Vector2 stick) const;
    // Degrees from north, positive towards west; an angle on a sector's edge belongs to the next sector
    // clockwise.
    AxisDirection AngleToDirection(float angle) const;
    // One step counter-clockwise or clockwise; None stays None.
    static AxisDirection GetPreviousDirection(AxisDirection direction);
    static AxisDirection GetNextDirection(AxisDirection direction);

    // Keys whose press this frame disables the controller buttons.
    void InitDisabledDownButtons(const std::vector<engine::KeyCode>& keys);
    // Whether the last control that went down this frame is a disabled key.
    bool IsButtonDisabled() const;

    // The key counts as gone down until the end of the current frame.
    void PressKey(const std::string& keyName) { _keysDown.insert(keyName); }
    bool GetKeyDown(const std::string& keyName) const { return _keysDown.count(keyName) > 0; }
    int TouchCount() const { return _touchCount; }
    void SetTouchCount(int count) { _touchCount = count; }
    // Whether the active input field takes typed input.
    bool InputFieldTakesInput() const { return _inputFieldTakesInput; }
    void SetInputFieldTakesInput(bool value) { _inputFieldTakesInput = value; }

protected:
    // A new controller for one player; modes of the framework may hand out their own kind.
    virtual std::unique_ptr<ROOT_PlayerUIController> CreatePlayerController();

    void update() override;
    void lateUpdate() override { _keysDown.clear(); }

private:
    void AddPlayerController();
    // Drops the controllers; they stay alive to the next frame, as one of them may be running.
    void DropControllers();
    ROOT_PlayerUIController* ControllerAt(int playerId) const;
    // Makes the view current and gives each active player its remembered selection, the start slot or none.
    void OnSetView(InputView* view);
    void SwitchFrame(int playerId, bool on) const;

    bool _initialized = false;
    engine::Ptr<InputView> _currentView;
    std::vector<engine::Ptr<InputView>> _viewStack;
    std::vector<engine::ControllerPlayer*> _inputPlayers;
    engine::ControllerPlayer* _mouse = nullptr;
    std::vector<std::unique_ptr<ROOT_PlayerUIController>> _controllers;
    std::vector<std::unique_ptr<ROOT_PlayerUIController>> _droppedControllers;
    std::vector<engine::KeyCode> _disabledKeys;
    bool _tutorialBlock = false;
    engine::Ptr<ITutorialBlockingEvent> _tutorialEvent;
    engine::Ptr<engine::GameObject> _tutorialObject;
    bool _inputServedUI = false;

    std::set<std::string> _keysDown;
    int _touchCount = 0;
    bool _inputFieldTakesInput = false;
};

}  // namespace Root
