#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_LevelButton;
class ROOT_LevelsPack;
class ROOT_LocationMarker;

// The map's level bar: the level buttons of the levels pack that holds the player's current level, each
// copied from its game mode's template (or the bar's own), in a row. A click on an unlocked level opens
// its briefing. It stays open over the map: closing every popup leaves it unless the navbar is named.
class ROOT_NavbarPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;
    using ROOT_Popup::Refresh;

    engine::Ptr<engine::GameObject> rightArrow;
    engine::Ptr<engine::GameObject> buttonsParent;
    // For modes without a template of their own.
    engine::Ptr<ROOT_LevelButton> defaultButtonTemplate;
    float activeLvlButtonIncreaseScaleValue = 1.3f;
    float lockedLvlButtonDecreaseScaleValue = 1.3f;
    // The row: the first button's x under the buttons parent, and the step to the next.
    float firstButtonX = -300;
    float buttonSpacing = 200;

    void fields(engine::Fields& f) override;

    // Rebuilds the page's level buttons and shows the right arrow.
    void Refresh(bool onEpisodeChange);
    // The level's button, none when the page has none.
    ROOT_LevelButton* GetLevelButton(const std::string& levelId) const;
    void RegisterLevelButton(const std::string& levelId, ROOT_LevelButton* levelButton);
    // Destroys the page's level buttons.
    void ClearLevelButtons();
    bool ButtonsInitialized() const { return _buttonsInitialized; }
    // The page has animated the score already.
    bool ScoreAnimated() const { return _scoreAnimated; }
    void SetScoreAnimated(bool animated) { _scoreAnimated = animated; }

    // The pack holding the profile's current level (the first pack when none does); none without a
    // level hierarchy.
    static ROOT_LevelsPack* CurrentPage();
    // Nothing while a button plays its score; an unlocked level's briefing opens at the current
    // difficulty; a locked level does nothing.
    void OnLevelButtonClick(const std::string& levelName);
    // Some button plays its score animation.
    bool OnLevelButtonClickCancel(const std::string& levelName) const;
    void OnScoreAnimationEnd(const std::string& levelName);

    // What the map manager uses of the pages (one per levels pack, the page number the pack's index).
    void Open(const std::string& locationName, const std::optional<Sprite>& locationSprite,
              const std::string& nextLocation, const std::string& levelName, const std::string& nextLevelName,
              bool showButtonsPanel);
    void SetLocationInfoPanel(ROOT_LocationMarker* marker);
    std::string GetLocationNameFromPage(int page) const;
    int GetPageFromLevelID(const std::string& levelID) const;
    void DisableAllSelectableButtons();
    void RefreshLevelsSelectableButtons(int page);
    void UnlockLevel(const std::string& levelName);
    void SetIsAnyButtonUnlockedOnNextPage();
    // Raised with the page while the pages scroll, and once the scroll settles.
    engine::Event<int> PageChanged;
    engine::Event<int> PageChangeEnd;

private:
    // The template of the level's mode, else the bar's own.
    ROOT_LevelButton* TemplateFor(const std::string& levelId) const;
    void CreateButton(ROOT_LevelsPack& pack, const std::string& levelId, int index);

    std::map<std::string, engine::Ptr<ROOT_LevelButton>> _levelButtons;
    bool _buttonsInitialized = false;
    bool _scoreAnimated = false;
};

}  // namespace Root
