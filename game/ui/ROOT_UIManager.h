#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/fields.h"

namespace Root {

class Menu;
class ROOT_LoadingMenu;
class ROOT_Popup;
class ROOT_ConfirmationPopup;
class ROOT_UIConfig;
class UILocationConfig;

// Menus, popups, dims and the curtain of the base scene. So far: the curtain and its fades, the
// menus and which one is current, the loading screen, and the open popups.
class ROOT_UIManager : public engine::Component {
public:
    engine::Ptr<Menu> mainMenu;
    engine::Ptr<Menu> mapMenu;
    engine::Ptr<Menu> gameplayMenu;
    engine::Ptr<Menu> collectiblesMenu;
    engine::Ptr<Menu> storyAchievementsMenu;
    engine::Ptr<ROOT_LoadingMenu> loadingMenu;
    engine::Ptr<ROOT_ConfirmationPopup> confirmationPopup;
    engine::Ptr<ROOT_Popup> navbarPopup;  // stays open unless a close names it

    void fields(engine::Fields& f) override;

    virtual void Init() {}

    // Covers the screen: the curtain's alpha goes from its current value to intencity over duration
    // real seconds (at once for 0 or less). Nothing while the curtain is locked.
    void FadeOut(float duration, float intencity);
    // Uncovers the screen the same way, then deactivates the curtain.
    void FadeIn(float duration);
    // While locked, fades do nothing.
    void LockCurtain() { _curtainLocked = true; }
    void UnlockCurtain() { _curtainLocked = false; }
    float CurtainAlpha() const { return _curtainAlpha; }
    bool CurtainActive() const { return _curtainActive; }

    // Disables every menu; none is current afterwards.
    void HideMenus();
    // Each hides the other menus, makes its menu current, enables it and raises MenuShown.
    void ShowMainMenu() { ShowMenu(mainMenu.get()); }
    void ShowMapMenu(bool withNavbarRefresh);
    void ShowGameplayMenu() { ShowMenu(gameplayMenu.get()); }
    void ShowCollectiblesMenu() { ShowMenu(collectiblesMenu.get()); }
    void ShowStoryAchievementsMenu() { ShowMenu(storyAchievementsMenu.get()); }
    void ShowLoadingMenu();
    Menu* CurrentMenu() const { return _currentMenu.get(); }
    bool IsCurrentMainMenu() const { return IsCurrent(mainMenu.get()); }
    bool IsCurrentMapMenu() const { return IsCurrent(mapMenu.get()); }

    // Activates the popup's object and counts it open, most recent last; raises PopupShow.
    void OpenPopup(ROOT_Popup& popup);
    // Deactivates it and forgets it; raises PopupHide.
    void ClosePopup(ROOT_Popup& popup);
    // Open popups, first opened first.
    std::vector<ROOT_Popup*> OpenedPopups() const;
    // Closes every open popup but debug popups (unless withDebug) and the navbar (unless closeNavbar);
    // returns those it closed. Popups close at once here whatever instant says.
    std::vector<ROOT_Popup*> CloseOpenedPopups(bool withDebug, bool closeNavbar, bool instant);
    // Closes open popups (withDebug false, closeNavbar true, instant false).
    void CloseAll();
    // Offered the back action, the most recently opened popup takes it by closing; false without one.
    bool TryHandlingEscapeByOpenedPopups();

    // The skins that skinnable controls take their records from: the game skin (the "config" scene's
    // UI configuration) and the current location's skin. Each is none until set and once destroyed.
    Root::ROOT_UIConfig* GameSkin() const { return _gameSkin.get(); }
    void SetGameSkin(Root::ROOT_UIConfig* skin);
    Root::UILocationConfig* LocationSkin() const { return _locationSkin.get(); }
    void SetLocationSkin(Root::UILocationConfig* skin);

    // The dim over the screen while a debug reload runs.
    void ShowLoadingDim() { _loadingDimShown = true; }
    void HideLoadingDim() { _loadingDimShown = false; }
    bool LoadingDimShown() const { return _loadingDimShown; }

    // Puts the popup dim back where it was set up; this build has no dim that moves.
    void ResetPopupDim() {}
    // Closes the popups before a content load.
    void ClearBeforeLoad();
    // Nothing to close yet: this build has no click-to-continue popups.
    void OnLoadGameContent() {}

protected:
    // Advances a running fade by the real frame time.
    void update() override;

private:
    void ShowMenu(Menu* menu);
    bool IsCurrent(const Menu* menu) const { return menu && _currentMenu.get() == menu; }
    void StartFade(float duration, float target, bool deactivateAtEnd);
    void PruneClosedPopups();

    engine::Ptr<Menu> _currentMenu;
    engine::Ptr<Root::ROOT_UIConfig> _gameSkin;
    engine::Ptr<Root::UILocationConfig> _locationSkin;
    std::vector<engine::Ptr<ROOT_Popup>> _openedPopups;
    bool _curtainLocked = false;
    bool _loadingDimShown = false;
    bool _curtainActive = false;
    float _curtainAlpha = 0;
    // The running fade: from alpha to target over duration real seconds.
    float _fadeFrom = 0;
    float _fadeTarget = 0;
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
    bool _fading = false;
    bool _deactivateAtFadeEnd = false;
};

}  // namespace Root
