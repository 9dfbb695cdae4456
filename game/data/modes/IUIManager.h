#pragma once

namespace Root {
class ROOT_LevelButton;
}

namespace Mechanics {

class IIngameMenu;

// A mode's UI as the navbar and the in-game menu see it.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    // The template the navbar copies for the mode's level buttons.
    virtual Root::ROOT_LevelButton* GetLevelButtonTemplate() const = 0;
    virtual void AttachInGameMenu(IIngameMenu* ingameMenu) = 0;
};

}  // namespace Mechanics
