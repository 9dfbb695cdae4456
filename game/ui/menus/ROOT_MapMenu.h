#pragma once

#include "engine/core/object.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_ResourcesIdsBitMap.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

class CollectiblesMenu;
class ROOT_NotificationHandler;

// The menu over the map: back to the main menu, settings, collectibles, achievements and the story journal,
// the current episode's title and the badges of new achievements and affordable collectibles. It takes the
// focus once the map manager has registered with the UI manager; the map and its navbar add their
// selectables to it.
class ROOT_MapMenu : public Menu {
public:
    engine::Ptr<engine::Button> achievementsButton;
    engine::Ptr<engine::Button> mainMenuButton;  // opens the settings popup
    engine::Ptr<engine::Button> collectiblesButton;
    engine::Ptr<engine::Button> backButton;
    engine::Ptr<engine::Button> chapterTitlePanelButton;  // kept for the scene; the menu does not use it
    engine::Ptr<engine::Button> storyJournalButton;       // optional
    engine::Ptr<Root::CollectiblesMenu> collectiblesMenu;  // kept for the scene; the menu does not use it
    engine::Ptr<engine::GameObject> multiplayerAdds;       // always off on the map
    engine::Ptr<engine::GameObject> plusMinusSwitchIcon;   // optional, off once initialised
    engine::Ptr<engine::Text> episodeTitleText;
    engine::Ptr<ROOT_NotificationHandler> chapterNotification;  // driven by others
    engine::Ptr<ROOT_NotificationHandler> achievementsNotification;
    engine::Ptr<ROOT_NotificationHandler> collectiblesNotification;
    engine::Ptr<engine::GameObject> buttonsGroup;
    engine::Ptr<engine::GameObject> tutorialObjectsContainer;  // prepared objects tutorials show, hidden

    void fields(engine::Fields& f) override;

    ROOT_NotificationHandler* ChapterNotification() const { return chapterNotification.get(); }
    engine::GameObject* ButtonsGroup() const { return buttonsGroup.get(); }
    engine::GameObject* TutorialObjectsParent() const { return tutorialObjectsContainer.get(); }
    // The counters the map shows: the premium currency's.
    virtual ROOT_ResourcesIdsBitMap ResourcesToShow() const;

    bool IsReadyToInit() const override;
    // The briefing popup initialised too; the plus-minus icon goes off.
    void Init() override;
    // Buttons by the profile, badges, the current episode and its title, then the map's own counters.
    void Enable() override;
    // The counters go with the menu.
    void Disable(std::function<void()> onFinish) override;
    // The map's counters in the base placement, nothing on the sides.
    void ShowResourcesCounter();
    virtual void OnMainMenuButtonClick();
    virtual void ActivateObjects();
    virtual void DisableAllButtons();
    virtual void HandleNotifications();
    virtual void UpdateEpisodeLabels();
    void OnCollectiblesButtonClick();
    void OnAchievementsButtonClick();
    void OnBackButtonClick();
    void OnStoryJournalButtonClick();

protected:
    // The first frame connects the buttons.
    void start() override;

private:
    void HandleAchievementNotification();
    void HandleCollectiblesNotification();
    // The profile's current episode becomes the episode of its current level.
    void RefreshCurrentEpisode();
    void SetPlusMinusSwitchIcon();
    void HideResourcesCounter();
};

}  // namespace Root
