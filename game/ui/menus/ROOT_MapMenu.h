#pragma once

#include "engine/core/object.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Root {

// The map's menu; it takes the focus only once the map manager has registered with the UI manager, and
// shows the premium currency's counter while it is up. Its collectibles button opens the collectibles scene
// once collectibles are enabled and their required level is completed; its achievements button opens and
// closes the achievements list once achievements are enabled and one is unlocked.
class ROOT_MapMenu : public Menu {
public:
    engine::Ptr<engine::Button> collectiblesButton;
    engine::Ptr<engine::Button> achievementsButton;
    engine::Ptr<engine::GameObject> tutorialObjectsContainer;  // prepared objects tutorials show, hidden

    void fields(engine::Fields& f) override;
    bool IsReadyToInit() const override;
    void Init() override;
    void Enable() override;
    // The counters go with the menu.
    void Disable(std::function<void()> onFinish) override;
    void OnCollectiblesButtonClick();
    void OnAchievementsButtonClick();

private:
    void ActivateObjects();

    bool _buttonsWired = false;
};

}  // namespace Root
