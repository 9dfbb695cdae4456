#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Root {

class CollectiblesMenu;

// The collectibles scene's own manager: hides the scene while a state lies above it and blocks
// collectible clicks while the player is leaving for another scene.
class ROOT_CollectiblesSceneManager : public engine::Component {
public:
    // Marks it hidden and deactivates its object and the menu's back button.
    void Hide();
    // Activates both again and clears the hidden and buttons-blocked flags.
    void Show();
    void ActivateCollectiblesButtonsBlocker() { _buttonsBlocked = true; }
    void DeactivateCollectiblesButtonsBlocker() { _buttonsBlocked = false; }

    bool IsHidden() const { return _hidden; }
    bool ButtonsBlocked() const { return _buttonsBlocked; }

protected:
    void awake() override;

private:
    void SetBackButtonActive(bool active);

    engine::Ptr<CollectiblesMenu> _collectiblesMenu;
    std::vector<engine::Subscription> _storyAchievementsButtonClicks;
    bool _hidden = false;
    bool _buttonsBlocked = false;
};

}  // namespace Root
