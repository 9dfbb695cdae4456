#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "game/ui/ROOT_Popup.h"

namespace engine {
class GameObject;
}

namespace Root {

// The map's page of level buttons. It stays open over the map: closing every popup leaves it unless
// the navbar is named. Level buttons are held by their base until the level button kind exists.
class ROOT_NavbarPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Refresh;

    engine::Ptr<engine::GameObject> rightArrow;

    void fields(engine::Fields& f) override;

    // Rebuilds the page's level buttons and shows the right arrow.
    void Refresh(bool onEpisodeChange);
    // The level's button, none when the page has none.
    engine::Component* GetLevelButton(const std::string& levelId) const;
    void RegisterLevelButton(const std::string& levelId, engine::Component* levelButton);
    // Destroys the page's level buttons.
    void ClearLevelButtons();
    bool ButtonsInitialized() const { return _buttonsInitialized; }
    // The page has animated the score already.
    bool ScoreAnimated() const { return _scoreAnimated; }
    void SetScoreAnimated(bool animated) { _scoreAnimated = animated; }

private:
    std::map<std::string, engine::Ptr<engine::Component>> _levelButtons;
    bool _buttonsInitialized = false;
    bool _scoreAnimated = false;
};

}  // namespace Root
