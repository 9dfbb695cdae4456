#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/data/fields.h"
#include "game/content/AssetBundlesProvider.h"
#include "game/core/skins/AnimationSkinType.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/util/Difficulty.h"
#include "game/core/util/Sprite.h"
#include "game/data/services/IScreenCurtain.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Root {

class CollectiblesMenu;
class IBubbleCanvas;
class IResourcesCountersController;
class Menu;
class ROOT_AchievementsMessagePopup;
class ROOT_AchievementsPopup;
class ROOT_CameraManager;
class ROOT_ChooseCharacterPopup;
class ROOT_CodePopup;
class ROOT_ConfirmationPopup;
class ROOT_ContinuePopup;
class ROOT_DownloadManagerPopup;
class ROOT_FlyingCanvas;
class ROOT_IngameMenu;
class ROOT_LoadingDim;
class ROOT_LoadingMenu;
class ROOT_MainMenu;
class ROOT_MapMenu;
class ROOT_NavbarPopup;
class ROOT_NewProfilePopup;
class ROOT_PlayerInventoryPopup;
class ROOT_Popup;
class ROOT_PreviousGameInfoPopup;
class ROOT_PrivacyPolicyPopup;
class ROOT_PurchasePopup;
class ROOT_RewardPopup;
class ROOT_SaveChoicePopup;
class ROOT_SettingsPopup;
class ROOT_SkinableManager;
class ROOT_SpotLight;
class ROOT_StoryTextPopup;
class ROOT_TimelineRewardPopup;
class ROOT_UIConfig;
class ScoreLabelCanvas;
class StoryAchievementsMenu;
class UILocationConfig;

// The one UI component of the base scene: the menus and popups by role, the registry of every menu and
// popup, the open popups in the order they opened (which places the popup dim and routes the back key),
// the curtain and its fades, the dims, and the skin sprites of stars and crowns. Its skin manager sits
// on the same object.
class ROOT_UIManager : public engine::Component, public IDownloadVisualization, public IScreenCurtain {
public:
    // Menus by role.
    engine::Ptr<ROOT_MainMenu> mainMenu;
    engine::Ptr<ROOT_MapMenu> mapMenu;
    engine::Ptr<ROOT_LoadingMenu> loadingMenu;
    engine::Ptr<ROOT_IngameMenu> gamePlayMenu;
    engine::Ptr<Root::CollectiblesMenu> collectiblesMenu;
    engine::Ptr<Menu> storyAchievementsMenu;

    // Popups by role; kinds of other subsystems are held by the popup base.
    engine::Ptr<ROOT_Popup> briefingPopup;
    engine::Ptr<ROOT_Popup> summaryPopup;
    engine::Ptr<ROOT_SettingsPopup> settingsPopup;
    engine::Ptr<ROOT_Popup> journalPopup;
    engine::Ptr<ROOT_Popup> changeProfilePopup;
    engine::Ptr<ROOT_NewProfilePopup> newProfilePopup;
    engine::Ptr<ROOT_ConfirmationPopup> confirmationPopup;
    engine::Ptr<ROOT_Popup> paymentPopup;
    engine::Ptr<ROOT_NavbarPopup> navbarPopup;
    engine::Ptr<ROOT_PurchasePopup> purchasePopup;
    engine::Ptr<ROOT_Popup> achievementsPopup;
    engine::Ptr<ROOT_Popup> achievementsMessagePopup;
    engine::Ptr<ROOT_RewardPopup> rewardPopup;
    engine::Ptr<ROOT_TimelineRewardPopup> timelineRewardPopup;
    engine::Ptr<ROOT_PreviousGameInfoPopup> previousGameInfoPopup;
    engine::Ptr<ROOT_SaveChoicePopup> saveChoicePopup;
    engine::Ptr<ROOT_CodePopup> codePopup;
    engine::Ptr<ROOT_Popup> minigamePopup1024x768;
    engine::Ptr<ROOT_Popup> minigameTutorialPopup;
    engine::Ptr<ROOT_ContinuePopup> clickToContinuePopup;
    engine::Ptr<ROOT_Popup> clickToContinueTutorialPopup;
    engine::Ptr<ROOT_StoryTextPopup> storyTextPopup;
    engine::Ptr<ROOT_Popup> languagePopup;
    engine::Ptr<ROOT_DownloadManagerPopup> downloadPopup;
    engine::Ptr<ROOT_PrivacyPolicyPopup> privacyPolicyPopup;
    engine::Ptr<ROOT_Popup> storyJournalPopup;
    engine::Ptr<ROOT_Popup> chooseCharacterPopup;
    engine::Ptr<ROOT_Popup> playerInventoryPopup;

    // Templates.
    engine::Ptr<engine::GameObject> creditsLineTemplate;
    engine::Ptr<engine::GameObject> newItemPopupTemplate;
    engine::Ptr<engine::GameObject> cutscenesTextTemplate;
    engine::Ptr<engine::GameObject> dimTemplate;
    engine::Ptr<ROOT_LoadingDim> loadingDimTemplate;
    engine::Ptr<engine::GameObject> curtainTemplate;      // a full-screen raw image
    engine::Ptr<engine::Component> versionLabelTemplate;  // a skinnable text
    engine::Ptr<engine::Component> spotLightTemplate;     // a ROOT_SpotLight
    // Set in the scene, or taken from the registry at creation.
    engine::Ptr<ROOT_CameraManager> cameraManager;

    void fields(engine::Fields& f) override;

    // --- State ---
    // Init has run; popups and menus created later initialise themselves.
    bool Initialized() const { return _initialized; }
    ROOT_CameraManager* CameraManager() const { return cameraManager.get(); }
    // The map manager, which registers itself when it is created; held by its base until it exists.
    engine::Component* MapManager() const { return _mapManager.get(); }
    void SetMapManager(engine::Component* mapManager) { _mapManager = mapManager; }
    ROOT_SkinableManager* SkinableManager() const { return _skinableManager.get(); }
    // The menu last shown; none after HideMenus.
    Menu* CurrentMenu() const { return _currentMenu.get(); }

    // --- Roles ---
    ROOT_MainMenu* MainMenu() const { return mainMenu.get(); }
    ROOT_MapMenu* MapMenu() const { return mapMenu.get(); }
    ROOT_LoadingMenu* LoadingMenu() const { return loadingMenu.get(); }
    ROOT_IngameMenu* GameplayMenu() const { return gamePlayMenu.get(); }
    Root::CollectiblesMenu* CollectiblesMenu() const { return collectiblesMenu.get(); }
    // Defined beside the story-achievements menu.
    Root::StoryAchievementsMenu* StoryAchievementsMenu() const;
    ROOT_Popup* BriefingPopup() const { return briefingPopup.get(); }
    ROOT_Popup* SummaryPopup() const { return summaryPopup.get(); }
    ROOT_SettingsPopup* SettingsPopup() const { return settingsPopup.get(); }
    ROOT_Popup* JournalPopup() const { return journalPopup.get(); }
    ROOT_Popup* ChangeProfilePopup() const { return changeProfilePopup.get(); }
    ROOT_NewProfilePopup* NewProfilePopup() const { return newProfilePopup.get(); }
    ROOT_ConfirmationPopup* ConfirmationPopup() const { return confirmationPopup.get(); }
    ROOT_Popup* PaymentPopup() const { return paymentPopup.get(); }
    ROOT_NavbarPopup* NavbarPopup() const { return navbarPopup.get(); }
    ROOT_PurchasePopup* PurchasePopup() const { return purchasePopup.get(); }
    // Defined beside the achievement popups.
    ROOT_AchievementsPopup* AchievementsPopup() const;
    ROOT_AchievementsMessagePopup* AchievementsMessagePopup() const;
    ROOT_RewardPopup* RewardPopup() const { return rewardPopup.get(); }
    ROOT_TimelineRewardPopup* TimelineRewardPopup() const { return timelineRewardPopup.get(); }
    ROOT_PreviousGameInfoPopup* PreviousGameInfoPopup() const { return previousGameInfoPopup.get(); }
    ROOT_SaveChoicePopup* SaveChoicePopup() const { return saveChoicePopup.get(); }
    ROOT_CodePopup* CodePopup() const { return codePopup.get(); }
    ROOT_Popup* MinigamePopup1024x768() const { return minigamePopup1024x768.get(); }
    ROOT_Popup* MinigameTutorialPopup() const { return minigameTutorialPopup.get(); }
    ROOT_ContinuePopup* ClickToContinuePopup() const { return clickToContinuePopup.get(); }
    ROOT_Popup* ClickToContinueTutorialPopup() const { return clickToContinueTutorialPopup.get(); }
    ROOT_StoryTextPopup* StoryTextPopup() const { return storyTextPopup.get(); }
    ROOT_Popup* LanguagePopup() const { return languagePopup.get(); }
    ROOT_DownloadManagerPopup* DownloadPopup() const { return downloadPopup.get(); }
    ROOT_PrivacyPolicyPopup* PrivacyPolicyPopup() const { return privacyPolicyPopup.get(); }
    ROOT_Popup* StoryJournalPopup() const { return storyJournalPopup.get(); }
    // Defined beside the character choice popup.
    ROOT_ChooseCharacterPopup* ChooseCharacterPopup() const;
    // Defined beside the inventory popup.
    ROOT_PlayerInventoryPopup* PlayerInventoryPopup() const;

    engine::GameObject* CreditsLineTemplate() const { return creditsLineTemplate.get(); }
    engine::GameObject* NewItemPopupTemplate() const { return newItemPopupTemplate.get(); }
    engine::GameObject* CutscenesTextTemplate() const { return cutscenesTextTemplate.get(); }
    // Each writes the template to its argument and says whether it is set.
    bool TryGetVersionLabelTemplate(engine::Component*& versionLabel) const;
    // Defined beside the spotlight.
    bool TryGetSpotlightTemplate(ROOT_SpotLight*& spotLight) const;

    // --- Canvases, copied from the scene's canvas set at creation ---
    IBubbleCanvas* BubbleCanvas() const { return _bubbleCanvas.get(); }
    IBubbleCanvas* UITutorialBubbleCanvas() const { return _uiTutorialBubbleCanvas.get(); }
    // Defined beside their classes.
    ROOT_FlyingCanvas* FlyingCanvas() const;
    ROOT_FlyingCanvas* FlyingCanvasOnTop() const;
    Root::ScoreLabelCanvas* ScoreLabelCanvas() const;
    engine::GameObject* OnTopCanvas() const { return _onTopCanvas.get(); }

    // --- Objects the manager creates ---
    engine::GameObject* PopupDim() const { return _popupDim.get(); }
    engine::GameObject* StoryPopupDim() const { return _storyPopupDim.get(); }
    ROOT_LoadingDim* LoadingDim() const { return _loadingDim.get(); }
    engine::GameObject* Curtain() const { return _curtain.get(); }

    // Called once by start-up: the camera manager, every popup registered so far, UIInitialized, the
    // loading dim, and the pause screen on GamePaused.
    virtual void Init();

    // --- Registration ---
    // Registered once, under its object name.
    void AddPopup(ROOT_Popup* popup);
    // Unregistered, with every name it was found under.
    void RemovePopup(ROOT_Popup* popup);
    void AddPopupToClearBeforeLoad(ROOT_Popup* popup);
    void AddMenu(Menu* menu);
    void RemoveMenu(Menu* menu);
    // The first registered one of exactly the argument's class.
    Menu* GetMenu(const Menu* menu) const;
    ROOT_Popup* GetPopup(const ROOT_Popup* popup) const;
    Menu* GetMenuByName(const std::string& name) const;
    // A registered one of the same class is replaced by the argument; otherwise nothing happens.
    void ReplaceMenu(Menu* menu);
    void ReplacePopup(ROOT_Popup* popup);
    // A registered popup by object name, else one of the popup roles by its field or property name
    // ("confirmationPopup", "ConfirmationPopup"); a role found is kept under the name.
    ROOT_Popup* GetPopupByName(const std::string& name);
    // The first controller connected stays; a second is reported.
    void ConnectResourcesCountersController(IResourcesCountersController* controller);
    bool TryGetResourcesCountersController(IResourcesCountersController*& controller) const;
    const std::vector<engine::Ptr<ROOT_Popup>>& Popups() const { return _popups; }
    const std::vector<engine::Ptr<Menu>>& Menus() const { return _menus; }

    // --- Menus ---
    // Hides every menu, then enables the given one and raises MenuShown; none leaves no menu shown.
    void ShowMenu(Menu* menuToShow);
    void ShowMainMenu();
    // With the navbar rebuilt when asked.
    void ShowMapMenu(bool withNavbarRefresh);
    void ShowGameplayMenu();
    void ShowLoadingMenu();
    void ShowCollectiblesMenu();
    void ShowStoryAchievementsMenu();
    // Disables every enabled registered menu; none is current afterwards.
    void HideMenus();
    // The menus hidden, then the resource counters.
    void HideAll();
    bool IsMapMenu(const Menu* menu) const;
    bool IsMainMenu(const Menu* menu) const;
    bool IsMapOrMainMenu(const Menu* menu) const { return IsMapMenu(menu) || IsMainMenu(menu); }
    bool IsCurrentMapMenu() const { return IsMapMenu(CurrentMenu()); }
    bool IsCurrentMainMenu() const { return IsMainMenu(CurrentMenu()); }

    // --- Open popups ---
    // Moves the popup to the end of the open list (the most recent).
    void RegisterPopupOpen(ROOT_Popup* popup);
    void RegisterPopupClose(ROOT_Popup* popup);
    // The open list, oldest first; destroyed entries read as none.
    std::vector<ROOT_Popup*> OpenedPopups() const;
    int OpenedPopupsCount() const { return static_cast<int>(_openedPopups.size()); }
    int InteractiveOpenedPopupsCount() const;
    bool AnyInteractivePopupsOpened() const { return InteractiveOpenedPopupsCount() > 0; }
    // The greatest sibling index among the open popups.
    int MaxOpenedPopupIndex() const;
    // An open popup on an active object blocks gameplay control.
    bool IsInputBlockedByOpenedPopups() const;
    bool IsPopupOpened(const std::string& name) const;
    bool IsAnyPopupPausingApartFrom(const ROOT_Popup* popup) const;
    // A registered popup is open and pauses.
    bool AnyPausingPopupOpen() const;
    void RefreshOpenedPopups();
    // The most recent open popup first; true once one takes the key.
    bool TryHandlingEscapeByOpenedPopups();
    // Closes every open popup but debug popups (unless withDebug) and the navbar (unless closeNavbar),
    // oldest first; destroyed entries are dropped. Returns those it closed.
    std::vector<ROOT_Popup*> CloseOpenedPopups(bool withDebug, bool closeNavbar, bool instant);
    // The resource counters hidden, then the open popups closed (withDebug false, closeNavbar true).
    void CloseAll();
    // The popups to clear closed instantly, then every bubble and flying object destroyed.
    void ClearBeforeLoad();
    // The click-to-continue popups closed instantly.
    void OnLoadGameContent();

    // --- Dims ---
    void ShowPopupDim();
    // The dim one sibling below the most recent open popup that wants it; off when none does.
    void UpdatePopupDim();
    // The dim back where it was created.
    void ResetPopupDim();
    void ShowLoadingDimOnTop();
    void HideLoadingDim() override;
    // What a bundle download shows goes away: the download popup closes.
    void CloseDownloadPopup() override;

    // --- Curtain ---
    void ActivateCurtain();
    void DeactivateCurtain();
    // Black with that alpha.
    void ChangeCurtainAlpha(float value);
    // To transparent over duration game seconds (at once for 0 or less), then off. Ignored while a
    // story timeline holds the curtain.
    virtual void FadeIn(float duration);
    // To black of alpha intencity over duration game seconds (at once for 0 or less); stays on.
    virtual void FadeOut(float duration, float intencity);
    // The story timeline's fades: the out form locks the curtain against plain fades, the in form frees it.
    void SheetFadeIn(float duration) override;
    void SheetFadeOut(float duration);
    void UnlockCurtain() { _curtainSheetLock = false; }
    bool CurtainLocked() const { return _curtainSheetLock; }
    // After delay real seconds, FadeIn(duration).
    engine::Routine FadeInWithDelay(float delay, float duration);
    // The curtain's alpha; 0 without a curtain.
    float CurtainAlpha() const;
    bool CurtainActive() const;

    // --- Skin sprites ---
    // The game-wide and location skins of the skin manager; none without one.
    ROOT_UIConfig* GameSkin() const;
    void SetGameSkin(ROOT_UIConfig* skin);
    UILocationConfig* LocationSkin() const;
    void SetLocationSkin(UILocationConfig* skin);
    std::shared_ptr<std::vector<Sprite>> DotSprites() const;
    std::shared_ptr<std::vector<Sprite>> PaymentSprites() const;
    std::shared_ptr<std::vector<Sprite>> StockerCounterSprites() const;
    std::optional<Sprite> ExclamationMark() const;
    std::optional<Sprite> StarSilverSprite() const;
    std::optional<Sprite> StarGoldSprite() const;
    std::optional<Sprite> StarRainbowSprite() const;
    std::optional<Sprite> GUIStarSilverSprite() const;
    std::optional<Sprite> GUIStarGoldSprite() const;
    std::optional<Sprite> GUIStarRainbowSprite() const;
    std::optional<Sprite> DiamondEasySprite() const;
    std::optional<Sprite> DiamondNormalSprite() const;
    std::optional<Sprite> DiamondHardSprite() const;
    std::optional<Sprite> GUIDiamonEasySprite() const;
    std::optional<Sprite> GUIDiamondNormalSprite() const;
    std::optional<Sprite> GUIDiamondHardSprite() const;
    // Silver, gold, rainbow for Easy, Medium, Hard (the HUD's with hud); none otherwise.
    std::optional<Sprite> GetDifficultyStarSprite(Difficulty difficulty, bool hud) const;
    // One star per entry, picked by its position, not by what it holds; none for an empty list.
    virtual std::optional<std::vector<std::optional<Sprite>>> GetDifficultyStarSprites(
        const std::vector<Difficulty>& difficultyTab, bool hud) const;
    // The easy, normal or hard crown; none otherwise.
    virtual std::optional<Sprite> GetDifficultyDiamondSprite(Difficulty difficulty, bool hud) const;
    // The image skin named buttonType + buttonElement + buttonState.
    std::optional<Sprite> GetButtonSprites(const std::string& buttonType, const std::string& buttonElement,
                                           const std::string& buttonState, bool& changeSprite) const;
    engine::Color GetButtonColors(const std::string& buttonType, const std::string& buttonElement,
                                  const std::string& buttonState, bool& changeColor) const;

    // --- Other ---
    // A copy of the object under the parent.
    engine::GameObject* CreateObjectUI(const engine::GameObject& objectUI, engine::GameObject* parentObject);
    // One console line, whatever the debug mode: the message and every open popup's place and name.
    void LocalLog(const std::string& message) const;
    void ToggleControllerCanvases(bool enable);
    // The application lost focus during a level: the settings popup serves as the pause screen, unless
    // input is blocked, a pausing popup is open or it is opening already.
    void OnGamePaused();

protected:
    // The creation step: skin manager, canvases, camera manager, menus hidden, curtain and dims created.
    void awake() override;
    void onDestroy() override;

private:
    void CopyCanvases();
    void CreateCurtain();
    void CreateDims();
    void CreateLoadingDim();
    // The roles GetPopupByName knows, by their field and property names.
    ROOT_Popup* PopupRoleNamed(const std::string& name) const;
    std::list<engine::Ptr<ROOT_Popup>>::iterator FindOpened(const ROOT_Popup* popup);
    std::optional<Sprite> ImageSkin(ImageSkinType type) const;
    std::shared_ptr<std::vector<Sprite>> AnimationSkin(AnimationSkinType type) const;

    bool _initialized = false;
    engine::Ptr<engine::Component> _mapManager;
    engine::Ptr<ROOT_SkinableManager> _skinableManager;
    engine::Ptr<Menu> _currentMenu;
    engine::Ptr<IResourcesCountersController> _resourcesCountersController;
    engine::Ptr<IBubbleCanvas> _bubbleCanvas;
    engine::Ptr<IBubbleCanvas> _uiTutorialBubbleCanvas;
    engine::Ptr<engine::Component> _flyingCanvas;
    engine::Ptr<engine::Component> _flyingCanvasOnTop;
    engine::Ptr<engine::Component> _scoreLabelCanvas;
    engine::Ptr<engine::GameObject> _onTopCanvas;
    engine::Ptr<engine::GameObject> _popupDim;
    engine::Ptr<engine::GameObject> _storyPopupDim;
    engine::Ptr<ROOT_LoadingDim> _loadingDim;
    engine::Ptr<engine::GameObject> _curtain;
    engine::Ptr<engine::GameObject> _originalParentPopupDim;
    int32_t _originalSiblingIndexPopupDim = 0;
    std::vector<engine::Ptr<ROOT_Popup>> _popups;
    std::vector<engine::Ptr<ROOT_Popup>> _popupsToClearBeforeLoad;
    std::map<std::string, engine::Ptr<ROOT_Popup>> _popupNameToPopup;
    std::vector<engine::Ptr<Menu>> _menus;
    std::list<engine::Ptr<ROOT_Popup>> _openedPopups;
    bool _curtainSheetLock = false;
    bool _curtainSheetContext = false;
    std::vector<engine::Subscription> _subscriptions;  // one per Init
};

}  // namespace Root
