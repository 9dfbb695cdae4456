#pragma once

#include "game/ui/ROOT_PlayerController.h"

namespace Root {

class FlyingSelectionFrame;
class MinigamePopup;

// The framework's player controller, fed whenever menus, popups, maps or minigames rather than a game
// mode take the input: the back action, the player's selection with its frame, and pointer presses sent
// to click callbacks. The controller's moves among the selectable objects of the view come later.
class ROOT_PlayerUIController : public ROOT_PlayerController {
public:
    // With a game controller in use, the selection frame shows in the player's colour.
    void Activate() override;
    // Hides the frame (with a game controller in use) and clears the selection.
    void Deactivate() override;
    void InterpretInput(ROOT_InputData& inputData) override;
    // The controller step: the stick and buttons handed to the selection; whether the input was consumed.
    bool TryHandleCurrentSelectableObject();

    // Hovers the object when the current view lists it, deselecting the previous one; the frame goes to it.
    void SetSelectableObject(SelectableObject* selectableObject);
    void ClearCurSelectedObject();

    // A minigame popup takes the pointer until ReleaseInput; the popup forgets it when it closes.
    void PassInput(MinigamePopup* popup) { _activePopup = popup; }
    void ReleaseInput() { _activePopup = nullptr; }
    bool InputPassedToPopup() const { return _activePopup != nullptr; }

    // The main configuration has the game played with a game controller.
    static bool IsUseController();

private:
    FlyingSelectionFrame* Frame() const;
    void SendPointerPress(const ROOT_InputData& inputData);

    MinigamePopup* _activePopup = nullptr;
};

}  // namespace Root
