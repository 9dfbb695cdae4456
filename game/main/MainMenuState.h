#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/main/StateWithView.h"
#include "game/ui/menus/ROOT_MainMenuView.h"

namespace Root {

// The title screen: loads "main" when needed, shows the main menu and its view, and on Play decides
// between the intro, a level and the map. Reloads itself whenever the player profile changes.
class MainMenuState : public StateWithView<ROOT_MainMenuView> {
public:
    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;

    // Stores the empty restart name, then pushes the level above the main menu.
    engine::Routine LaunchLevelRoutine(std::string levelID);
    // Handler of the profile-changed event.
    void ReloadMainMenu();
    engine::Routine ReloadMainMenuRoutine();

private:
    void OpenQuitConfirmation();
    // The Play decision once the intro is seen: the level to launch, or "" for the map.
    std::string LevelToLaunch() const;
    engine::Subscription _profileChanged;
};

}  // namespace Root
