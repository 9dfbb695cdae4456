#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/util/Sprite.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class PageScroll;
}  // namespace engine

namespace Root {

class LevelData;
class ROOT_LevelButton;
class ROOT_LevelsPack;
class ROOT_LocationInfoPanel;
class ROOT_LocationMarker;

// The map's level bar: one page of level buttons per levels pack, each button copied from its game
// mode's template, paged by a snapping scroll with arrows beside the location panel. It opens the
// briefing of an unlocked level or says why one is locked, plays the score of the level just played,
// unlocks the next level's button (paging on to it) and keeps the current episode in step with the page.
class ROOT_NavbarPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;
    using ROOT_Popup::Refresh;
    using LevelButtons = std::vector<std::pair<std::string, engine::Ptr<ROOT_LevelButton>>>;

    // The local scale of the buttons of a pack with more than SMALL_PACK_SIZE levels.
    static constexpr float SmallButtonSize = 0.8f;
    static constexpr size_t SMALL_PACK_SIZE = 6;
    static constexpr const char* NEXT_BUTTON_NAME = "next button";

    engine::Ptr<ROOT_LocationInfoPanel> locationInfoPanel;
    float activeLvlButtonIncreaseScaleValue = 1.3f;
    float lockedLvlButtonDecreaseScaleValue = 1.3f;
    engine::Ptr<engine::PageScroll> pageScroll;
    engine::Ptr<ROOT_LevelButton> mysteryLocationButtonTemplate;
    // For modes that lend no template of their own.
    engine::Ptr<ROOT_LevelButton> defaultButtonTemplate;
    // A page; without one a page is a bare rectangle.
    engine::Ptr<engine::HorizontalLayoutGroup> pageTemplate;
    // Where page copies are made; the scroll's content when unset.
    engine::Ptr<engine::GameObject> levelButtonsLayout;
    // Around the scroll; its child NEXT_BUTTON_NAME is the right arrow.
    engine::Ptr<engine::GameObject> buttonsPanel;
    // When set, the end of a score animation hides the input blocker once.
    bool onBoosterUnlockInputBlock = false;

    void fields(engine::Fields& f) override;

    // Building.
    void Init() override;
    // Rebuilds every page and shows the right arrow.
    void Refresh(bool onEpisodeChange);
    void CreateAllButtons(bool onEpisodeChanged);
    // Destroys the pages and their buttons.
    void ClearLevelButtons();
    virtual void InitializeTutorialPages(const std::vector<std::string>& /*usedLevels*/) {}
    // For screens that build buttons of their own.
    void RegisterLevelButton(const std::string& levelId, ROOT_LevelButton* levelButton);
    bool ButtonsInitialized() const { return _buttonsInitialized; }
    // The score of the last played level has been played; the level managers clear it.
    bool ScoreAnimated() const { return _scoreAnimated; }
    void SetScoreAnimated(bool animated) { _scoreAnimated = animated; }
    bool HasLevelButtonToPlayScore() const { return static_cast<bool>(_levelButtonToPlayScore); }
    int PageCount() const { return static_cast<int>(_levelButtonPages.size()); }

    // Opening and closing. Pages at once to the level (or location), opens on the next frame, sets the
    // move-on to the next location's page, the location panel (with the picture of the page's location
    // marker, the given one without a map), the start slot and plays a waiting score.
    void Open(const std::string& locationName, const std::optional<Sprite>& locationSprite,
              const std::string& nextLocation, const std::string& levelName, const std::string& nextLevelName,
              bool showButtonsPanel);
    void OpenWithPreviousPage();
    void Close() override;
    using ROOT_Popup::Close;
    // The escape key never closes the level bar.
    bool TryHandlingEscape() override { return false; }
    // Once the opening has shown: animations on, and buttons whose unlock was never shown unlock.
    void OnPopupShow() override;

    // Pages: the page of a pack is its index in the hierarchy.
    int CurrentPage() const;
    static int GetNavbarPage(const ROOT_LevelsPack& pack);
    // Empty: the current page; not a story level: 0; else the first pack holding it (-1 when none).
    int GetPageFromLevelID(const std::string& levelID) const;
    int GetPageFromLocationName(const std::string& locationName) const;
    bool CheckIfLevelsAreOnTheSamePage(const std::string& levelName1, const std::string& levelName2) const;
    std::string GetLocationNameFromPage(int page) const;
    std::string GetLocationNameFromLevelPack(const ROOT_LevelsPack& pack) const;
    void ChangePage(int newPage, bool instant);
    void SetPageFromLevelName(const std::string& levelName, bool instant);
    void SetPageFromLocationName(const std::string& locationName, bool instant);
    // The page's current (else last unlocked, else first) level decides the profile's current episode.
    void OnSelectionPageChangeEnd(int page);
    void SetIsAnyButtonUnlockedOnNextPage();

    // Buttons.
    ROOT_LevelButton* GetLevelButton(const std::string& levelName) const;
    bool CheckLevelButtonByLevelName(const std::string& levelName) const;
    // Nothing while a button plays its score; an unlocked level's briefing opens; a locked one says why.
    void OnLevelButtonClick(const std::string& levelName);
    // Some button plays its score animation.
    bool OnLevelButtonClickCancel(const std::string& levelName) const;
    void SetButtonsPanelActive(bool active);
    void DisableAllSelectableButtons();
    void RefreshLevelsSelectableButtons(int page);
    void SetStartSlotOnLevelButton(const std::string& levelName);
    void HideRightArrow();
    void ShowRightArrow();

    // Location panel.
    void SetLocationInfoPanel(ROOT_LocationMarker* marker);
    void SetLocationInfoPanel(ROOT_LocationMarker* marker, const std::optional<Sprite>& sprite, bool locationUnlocked);
    void RefreshLocationInfoButtonReward(const std::string& id, const std::string& locationName);
    static int GetStartsAmount(const LevelData& levelData);

    // Score and unlock.
    virtual void OnScoreAnimation(const std::string& /*levelName*/) {}
    // Unlocks the next level's button, paging on when it lies on another page.
    virtual void OnScoreAnimationEnd(const std::string& levelName);
    virtual void UnlockLevel(const std::string& levelName);
    bool IsLevelLastInEpisode(const std::string& levelName) const;

    // Raised with the page as a page change starts, and once the scroll settles.
    engine::Event<int> PageChanged;
    engine::Event<int> PageChangeEnd;

protected:
    void onDestroy() override;

private:
    engine::Routine DelayedOpen();
    void CreateNavbarPage();
    void OnCreateNavbarButton(ROOT_LevelsPack& pack, const std::string& levelID);
    // The pack is the button's own.
    void SetNavbarButton(int levelCount, const std::string& sheetRowLevel, ROOT_LevelButton& button);
    // Init of the button for the level (with the click only when asked), at the pack's size.
    void InitButton(ROOT_LevelButton& button, const std::string& levelID, LevelData* data, int index, bool withClick);
    ROOT_LevelButton* TemplateFor(const std::string& levelID) const;
    void ShowLockedMessage(const std::string& levelName) const;
    // The uncompleted levels of the level's unlock list still hold it back.
    bool WaitsForUnlockBy(const std::string& levelName) const;
    // The sum over every pack of its levels before the level; a pack without it counts whole.
    int IndexAcrossPacks(const std::string& levelName) const;
    // The level that names a pack's location: the current level when the pack holds it, else its last
    // unlocked level, else its first.
    std::string LocationLevelOfPack(const ROOT_LevelsPack& pack) const;
    // The picture of the marker of the page's location; otherwise when no map marker stands for it.
    std::optional<Sprite> PageLocationSprite(int page, const std::optional<Sprite>& otherwise) const;
    // The level ids of a page; the last page's for a page there is not.
    const std::vector<std::string>* PageLevels(int page) const;
    engine::GameObject* PagesParent() const;
    engine::GameObject* RightArrow() const;
    void SelectOnMapMenu(engine::GameObject* object) const;
    void WireScroll();

    std::vector<engine::Ptr<engine::GameObject>> _pages;
    LevelButtons _levelButtons;
    std::map<int, std::vector<std::string>> _levelButtonPages;
    std::function<void()> _onButtonUnlockCallback;
    engine::Ptr<ROOT_LevelButton> _levelButtonToPlayScore;
    engine::Ptr<engine::PageScroll> _wiredScroll;
    std::vector<engine::Subscription> _scrollSubscriptions;
    int _previousPage = -1;
    bool isTutorialPage = false;
    bool _buttonsInitialized = false;
    bool _scoreAnimated = false;
};

}  // namespace Root
