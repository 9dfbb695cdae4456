/*
 * Runs the interface layer: it keeps the registered menus and popups, the list of open popups in
 * opening order, the dims, the curtain and access to the skins. awake copies the canvas references
 * and builds curtain and dims from templates; Init later initialises the registered popups and
 * starts listening for game pauses. Popups report their opening and closing here, and the
 * questions about input blocking, pausing, escape and dim placement are mostly answered from that
 * open list. Objects are held through handles that are checked before use, so a missing role,
 * canvas or template usually means that a step is skipped.
 */
#include "game/ui/manager/ROOT_UIManager.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/enums.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/services/ITutorials.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/PersistentReferences.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/menus/CollectiblesMenu.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/menus/ROOT_LoadingDim.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/popups/ROOT_CodePopup.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_ContinuePopup.h"
#include "game/ui/popups/ROOT_DownloadManagerPopup.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/popups/ROOT_PreviousGameInfoPopup.h"
#include "game/ui/popups/ROOT_PrivacyPolicyPopup.h"
#include "game/ui/popups/ROOT_PurchasePopup.h"
#include "game/ui/popups/ROOT_RewardPopup.h"
#include "game/ui/popups/ROOT_SaveChoicePopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/popups/ROOT_StoryTextPopup.h"
#include "game/ui/popups/ROOT_TimelineRewardPopup.h"
#include "game/ui/skins/ROOT_SkinableManager.h"
#include "game/ui/skins/UILocationConfig.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_UIManager, engine::Component)

namespace {

// The bubble canvas is known by its interface, which is not itself a component, so the cast goes
// across to the component side. A null canvas, or one that is no component, gives null.
engine::GameObject* ObjectOf(IBubbleCanvas* canvas) {
    auto* component = dynamic_cast<engine::Component*>(canvas);
    return component ? &component->gameObject() : nullptr;
}

// The sibling index one after the bubble canvas's parent under `parent`; last without one.
int AfterBubbleCanvas(IBubbleCanvas* bubbleCanvas, const engine::GameObject& parent) {
    const engine::GameObject* bubbles = ObjectOf(bubbleCanvas);
    const engine::GameObject* holder = bubbles ? bubbles->parent() : nullptr;
    // The index is useful just when the holder is a direct child of the same parent; an index
    // under some other parent would mean nothing here. A holder at index 2 gives 3, and a parent
    // with 6 children but no such holder gives 6.
    if (!holder || holder->parent() != &parent) return parent.childCount();
    return holder->siblingIndex() + 1;
}

// Takes the getter as a member pointer, so that one null test of the canvas references serves
// every canvas asked for through here.
engine::GameObject* CanvasObject(engine::GameObject* (ROOT_CanvasesReferences::*get)() const) {
    const ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    return canvases ? (canvases->*get)() : nullptr;
}

// A copy of the template under the parent, named and deactivated.
engine::GameObject* CopyUnder(const engine::GameObject& original, engine::GameObject* parent, const char* name) {
    engine::GameObject* copy = engine::instantiate(original, parent, false);
    if (!copy) return nullptr;
    copy->setName(name);
    copy->setActive(false);
    return copy;
}

// Compares resolved pointers, so a null entry would match a handle whose object is gone. The
// callers here rule out null before asking.
template <class T>
bool Contains(const std::vector<engine::Ptr<T>>& list, const T* entry) {
    return std::any_of(list.begin(), list.end(), [entry](const engine::Ptr<T>& item) { return item.get() == entry; });
}

// Matches the exact runtime class: an entry of a class derived from the sample's does not count.
// The sample serves for its type alone and need not be in the list itself.
template <class T>
T* FirstOfClass(const std::vector<engine::Ptr<T>>& list, const T* sample) {
    if (!sample) return nullptr;
    for (const engine::Ptr<T>& entry : list) {
        if (entry && typeid(*entry) == typeid(*sample)) return entry.get();
    }
    return nullptr;
}

ROOT_EventManager* Events() { return Managers::EventManager(); }

}  // namespace

void ROOT_UIManager::fields(engine::Fields& f) {
    // These are the references set in data. The registration lists, the open popups, the curtain
    // and the dims are left out because they are filled or created at run time.
    f("mainMenu", mainMenu)("mapMenu", mapMenu)("loadingMenu", loadingMenu)("gamePlayMenu", gamePlayMenu)(
        "collectiblesMenu", collectiblesMenu)("storyAchievementsMenu", storyAchievementsMenu);
    f("briefingPopup", briefingPopup)("summaryPopup", summaryPopup)("settingsPopup", settingsPopup)(
        "journalPopup", journalPopup)("changeProfilePopup", changeProfilePopup)("newProfilePopup", newProfilePopup)(
        "confirmationPopup", confirmationPopup)("paymentPopup", paymentPopup)("navbarPopup", navbarPopup)(
        "purchasePopup", purchasePopup)("achievementsPopup", achievementsPopup)(
        "achievementsMessagePopup", achievementsMessagePopup)("rewardPopup", rewardPopup)(
        "timelineRewardPopup", timelineRewardPopup)("previousGameInfoPopup", previousGameInfoPopup)(
        "saveChoicePopup", saveChoicePopup)("codePopup", codePopup)("minigamePopup1024x768", minigamePopup1024x768)(
        "minigameTutorialPopup", minigameTutorialPopup)("clickToContinuePopup", clickToContinuePopup)(
        "clickToContinueTutorialPopup", clickToContinueTutorialPopup)("storyTextPopup", storyTextPopup)(
        "languagePopup", languagePopup)("downloadPopup", downloadPopup)("privacyPolicyPopup", privacyPolicyPopup)(
        "storyJournalPopup", storyJournalPopup)("chooseCharacterPopup", chooseCharacterPopup)(
        "playerInventoryPopup", playerInventoryPopup);
    f("creditsLineTemplate", creditsLineTemplate)("newItemPopupTemplate", newItemPopupTemplate)(
        "cutscenesTextTemplate", cutscenesTextTemplate)("dimTemplate", dimTemplate)(
        "loadingDimTemplate", loadingDimTemplate)("curtainTemplate", curtainTemplate)(
        "versionLabelTemplate", versionLabelTemplate)("spotLightTemplate", spotLightTemplate)(
        "cameraManager", cameraManager);
}

// --- Creation and start-up ---

void ROOT_UIManager::awake() {
    _skinableManager = getComponent<ROOT_SkinableManager>();
    // The skin manager belongs beside the UI manager; one is added when the object has none.
    if (!_skinableManager) _skinableManager = gameObject().addComponent<ROOT_SkinableManager>();
    // Has to run before the steps below: the camera manager is given the bubble canvas, the
    // curtain and the story dim are placed relative to it, and the loading dim is created under
    // the on-top canvas.
    CopyCanvases();
    // A camera manager set in data wins; the shared one is looked up just when the field is empty.
    if (!cameraManager) cameraManager = Managers::CameraManager();
    if (ROOT_CameraManager* cameras = cameraManager.get()) {
        cameras->SetFramingClients(gamePlayMenu.get(), _bubbleCanvas.get());
        const ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
        const engine::GameObject* main = canvases ? canvases->MainCanvas() : nullptr;
        // Fills the scaler in when the camera manager has none, leaving one that was already
        // assigned as it is.
        if (!cameras->mainCanvasScaler && main) cameras->mainCanvasScaler = main->getComponent<engine::CanvasScaler>();
    }
    if (ROOT_AssetsManager* assets = Managers::AssetsManager()) assets->SetLoadingScreen(loadingMenu.get());
    // Makes this manager the current download display; onDestroy takes it back.
    IDownloadVisualization::SetCurrent(this);
    HideMenus();
    CreateCurtain();
    CreateDims();
    CreateLoadingDim();
    ToggleControllerCanvases(false);
}

void ROOT_UIManager::CopyCanvases() {
    const ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    // Without canvas references the handles stay empty. The methods that use them test for that,
    // so the manager still starts, with fewer effects.
    if (!canvases) return;
    _bubbleCanvas = canvases->bubbleCanvas;
    _uiTutorialBubbleCanvas = canvases->uiTutorialBubbleCanvas;
    _flyingCanvas = canvases->flyingCanvas;
    _flyingCanvasOnTop = canvases->flyingCanvasOnTop;
    _scoreLabelCanvas = canvases->scoreLabelCanvas;
    _onTopCanvas = canvases->onTopCanvas;
}

void ROOT_UIManager::CreateCurtain() {
    engine::GameObject* main = CanvasObject(&ROOT_CanvasesReferences::MainCanvas);
    if (!curtainTemplate) {
        ROOT_DebugManager::Error("Prefab for curtain is missing in UIManager!");
        return;
    }
    // The parent may be null when there is no main canvas; the curtain is still created then, and
    // just its placement among siblings is skipped.
    _curtain = CopyUnder(*curtainTemplate, main, "Curtain");
    if (!_curtain) return;
    if (main) _curtain->setSiblingIndex(AfterBubbleCanvas(_bubbleCanvas.get(), *main));
    // Opaque from the start although the object is inactive. FadeIn takes the present alpha as its
    // starting value, so a first timed fade runs from 1 to 0 instead of beginning at whatever the
    // template holds.
    ChangeCurtainAlpha(1);
}

void ROOT_UIManager::CreateDims() {
    if (!dimTemplate) {
        ROOT_DebugManager::Error("Prefab for dims is missing in UIManager!");
        return;
    }
    _popupDim = CopyUnder(*dimTemplate, CanvasObject(&ROOT_CanvasesReferences::PopupsCanvas), "PopupDim");
    if (engine::GameObject* dim = _popupDim.get()) {
        // Moved first and recorded afterwards, so that the saved index is the dim's resting place.
        // ResetPopupDim returns it to exactly this parent and index after UpdatePopupDim has moved
        // it about.
        dim->setAsFirstSibling();
        _originalParentPopupDim = dim->parent();
        _originalSiblingIndexPopupDim = dim->siblingIndex();
    }
    engine::GameObject* main = CanvasObject(&ROOT_CanvasesReferences::MainCanvas);
    _storyPopupDim = CopyUnder(*dimTemplate, main, "StoryPopupDim");
    // Uses the same slot as the curtain, one after the bubble canvas's holder. awake creates the
    // curtain first, so this dim is the later of the two to be put there.
    if (_storyPopupDim && main) _storyPopupDim->setSiblingIndex(AfterBubbleCanvas(_bubbleCanvas.get(), *main));
}

void ROOT_UIManager::CreateLoadingDim() {
    if (!loadingDimTemplate) {
        ROOT_DebugManager::Error("Prefab for loading dim is missing in UIManager!");
        return;
    }
    // Parent and position are given at creation, which puts the dim at index 0 of the on-top
    // canvas without a separate move. Unlike the other dims it is a component with its own showing
    // and hiding, so it is switched off through that.
    engine::InstantiateOptions options;
    options.parent = _onTopCanvas.get();
    options.siblingIndex = 0;
    _loadingDim = engine::instantiate(*loadingDimTemplate, options);
    if (ROOT_LoadingDim* dim = _loadingDim.get()) {
        dim->gameObject().setName("LoadingDim");
        dim->SetActive(false, "");
    }
}

void ROOT_UIManager::Init() {
    if (ROOT_CameraManager* cameras = cameraManager.get()) cameras->Init();
    // Runs over a copy of the handles, because initialising a popup may register or remove popups
    // and would otherwise invalidate the loop. A popup registered during the loop is not reached
    // by it.
    for (const engine::Ptr<ROOT_Popup>& entry : std::vector(_popups)) {
        if (ROOT_Popup* popup = entry.get()) {
            popup->Init();
            AddPopupToClearBeforeLoad(popup);
        }
    }
    // Set before the event goes out, so a listener that asks already finds the interface
    // initialised. The loading dim is initialised after those listeners have run.
    _initialized = true;
    if (ROOT_EventManager* events = Events()) events->OnUIInitialized();
    if (ROOT_LoadingDim* dim = _loadingDim.get()) dim->Init();
    if (ROOT_EventManager* events = Events()) {
        _subscriptions.push_back(events->GamePaused.subscribe(this, &ROOT_UIManager::OnGamePaused));
    }
}

// --- Registration ---

void ROOT_UIManager::AddPopup(ROOT_Popup* popup) {
    // Registering twice has no effect. Registration does not initialise the popup; that happens in
    // Init, for the popups known by then.
    if (!popup || Contains(_popups, popup)) return;
    _popups.emplace_back(popup);
    // Popups may share a name: the one registered last replaces the earlier one in the name map,
    // while both stay in the list.
    _popupNameToPopup[popup->name()] = popup;
}

// Looks the popup up by identity() and does not read anything through the pointer, so not even its
// name is needed for the removal.
void ROOT_UIManager::RemovePopup(ROOT_Popup* popup) {
    const auto registered = std::find_if(_popups.begin(), _popups.end(), [popup](const engine::Ptr<ROOT_Popup>& entry) {
        return entry.identity() == popup;
    });
    if (registered == _popups.end()) return;
    _popups.erase(registered);
    // Removes by popup rather than by name, since one popup can stand under several keys: its own
    // name, and the role names that GetPopupByName has remembered for it.
    std::erase_if(_popupNameToPopup, [popup](const auto& entry) { return entry.second.identity() == popup; });
}

// Keeps the popups that ask to be closed before a load, without duplicates. ClearBeforeLoad walks
// this list rather than asking all registered popups again.
void ROOT_UIManager::AddPopupToClearBeforeLoad(ROOT_Popup* popup) {
    if (!popup || !popup->ClearBeforeLoad() || Contains(_popupsToClearBeforeLoad, popup)) return;
    _popupsToClearBeforeLoad.emplace_back(popup);
}

void ROOT_UIManager::AddMenu(Menu* menu) {
    if (menu && !Contains(_menus, menu)) _menus.emplace_back(menu);
}

void ROOT_UIManager::RemoveMenu(Menu* menu) {
    std::erase_if(_menus, [menu](const engine::Ptr<Menu>& entry) { return entry.identity() == menu; });
}

// The argument stands for its class: the result is the registered menu of exactly that class,
// which may be a different object.
Menu* ROOT_UIManager::GetMenu(const Menu* menu) const { return FirstOfClass(_menus, menu); }

ROOT_Popup* ROOT_UIManager::GetPopup(const ROOT_Popup* popup) const { return FirstOfClass(_popups, popup); }

Menu* ROOT_UIManager::GetMenuByName(const std::string& name) const {
    for (const engine::Ptr<Menu>& entry : _menus) {
        if (entry && entry->name() == name) return entry.get();
    }
    return nullptr;
}

// Swaps the registered menu of the same class for the given one, and does nothing when that class
// has none registered. The new menu goes to the end of the list, so it does not inherit the old
// position.
void ROOT_UIManager::ReplaceMenu(Menu* menu) {
    Menu* registered = GetMenu(menu);
    if (!registered) return;
    RemoveMenu(registered);
    AddMenu(menu);
}

void ROOT_UIManager::ReplacePopup(ROOT_Popup* popup) {
    ROOT_Popup* registered = GetPopup(popup);
    if (!registered) return;
    // Removal comes first so that the old popup's keys leave the name map before the new one adds
    // its own. Two popups of the same name would otherwise compete for one key.
    RemovePopup(registered);
    AddPopup(popup);
}

// Tries the registered names first and the popup roles second. A role that is found is remembered
// under the requested name; a failed search is not, so a role filled in later can still be found
// by the same name.
ROOT_Popup* ROOT_UIManager::GetPopupByName(const std::string& name) {
    if (const auto known = _popupNameToPopup.find(name); known != _popupNameToPopup.end()) return known->second.get();
    ROOT_Popup* found = PopupRoleNamed(name);
    if (found) _popupNameToPopup[name] = found;
    return found;
}

ROOT_Popup* ROOT_UIManager::PopupRoleNamed(const std::string& name) const {
    // The popup roles by field name and by property name; nothing else of the class is looked at.
    struct Role {
        const char* field;
        const char* property;
        engine::Ptr<ROOT_Popup> (*get)(const ROOT_UIManager&);
    };
// One entry yields both spellings as text and a reader for the field. The lambda captures nothing,
// which lets it convert to a plain function pointer, and its handle conversion brings the
// different popup classes to one type.
#define ROOT_POPUP_ROLE(field, property) {#field, #property, [](const ROOT_UIManager& ui) { return engine::Ptr<ROOT_Popup>(ui.field); }}
    // Built once and shared by all calls. That is possible because the entries hold readers
    // instead of popups: the field is read from the given manager at each lookup, so a changed
    // role is seen at once.
    static const Role roles[] = {
        ROOT_POPUP_ROLE(briefingPopup, BriefingPopup),
        ROOT_POPUP_ROLE(summaryPopup, SummaryPopup),
        ROOT_POPUP_ROLE(settingsPopup, SettingsPopup),
        ROOT_POPUP_ROLE(journalPopup, JournalPopup),
        ROOT_POPUP_ROLE(changeProfilePopup, ChangeProfilePopup),
        ROOT_POPUP_ROLE(newProfilePopup, NewProfilePopup),
        ROOT_POPUP_ROLE(confirmationPopup, ConfirmationPopup),
        ROOT_POPUP_ROLE(paymentPopup, PaymentPopup),
        ROOT_POPUP_ROLE(navbarPopup, NavbarPopup),
        ROOT_POPUP_ROLE(purchasePopup, PurchasePopup),
        ROOT_POPUP_ROLE(achievementsPopup, AchievementsPopup),
        ROOT_POPUP_ROLE(achievementsMessagePopup, AchievementsMessagePopup),
        ROOT_POPUP_ROLE(rewardPopup, RewardPopup),
        ROOT_POPUP_ROLE(timelineRewardPopup, TimelineRewardPopup),
        ROOT_POPUP_ROLE(previousGameInfoPopup, PreviousGameInfoPopup),
        ROOT_POPUP_ROLE(saveChoicePopup, SaveChoicePopup),
        ROOT_POPUP_ROLE(codePopup, CodePopup),
        ROOT_POPUP_ROLE(minigamePopup1024x768, MinigamePopup1024x768),
        ROOT_POPUP_ROLE(minigameTutorialPopup, MinigameTutorialPopup),
        ROOT_POPUP_ROLE(clickToContinuePopup, ClickToContinuePopup),
        ROOT_POPUP_ROLE(clickToContinueTutorialPopup, ClickToContinueTutorialPopup),
        ROOT_POPUP_ROLE(storyTextPopup, StoryTextPopup),
        ROOT_POPUP_ROLE(languagePopup, LanguagePopup),
        ROOT_POPUP_ROLE(downloadPopup, DownloadPopup),
        ROOT_POPUP_ROLE(privacyPolicyPopup, PrivacyPolicyPopup),
        ROOT_POPUP_ROLE(storyJournalPopup, StoryJournalPopup),
        ROOT_POPUP_ROLE(chooseCharacterPopup, ChooseCharacterPopup),
        ROOT_POPUP_ROLE(playerInventoryPopup, PlayerInventoryPopup),
    };
#undef ROOT_POPUP_ROLE
    // Fields first, then properties, as the class's members are searched.
    for (const Role& role : roles) {
        // The comparison is case-sensitive, so "settingsPopup" matches in this pass and
        // "SettingsPopup" in the next one. A role that matches but is unset ends the search with
        // none.
        if (name == role.field) return role.get(*this).get();
    }
    for (const Role& role : roles) {
        if (name == role.property) return role.get(*this).get();
    }
    return nullptr;
}

// The first controller stays connected: a second attempt is logged as an error and changes
// nothing.
void ROOT_UIManager::ConnectResourcesCountersController(IResourcesCountersController* controller) {
    if (_resourcesCountersController) {
        ROOT_DebugManager::Error("ResourcesCountersController already connected!");
        return;
    }
    _resourcesCountersController = controller;
}

bool ROOT_UIManager::TryGetResourcesCountersController(IResourcesCountersController*& controller) const {
    // The output is written in both cases, so on failure the caller's pointer becomes null instead
    // of keeping its old value.
    controller = _resourcesCountersController.get();
    return controller != nullptr;
}

bool ROOT_UIManager::TryGetVersionLabelTemplate(engine::Component*& versionLabel) const {
    versionLabel = versionLabelTemplate.get();
    return versionLabel != nullptr;
}

// --- Menus ---

void ROOT_UIManager::ShowMenu(Menu* menuToShow) {
    // Hiding comes first because it also clears _currentMenu. The new menu is recorded before it
    // is enabled, so code that runs during Enable already finds it as the current one. Passing
    // none leaves the registered menus hidden and raises no event.
    HideMenus();
    _currentMenu = menuToShow;
    if (!menuToShow) return;
    menuToShow->Enable();
    if (ROOT_EventManager* events = Events()) events->OnMenuShown(menuToShow);
}

// An unset menu role passes none to ShowMenu, so a missing menu still hides the one that was
// showing. The same holds for the other role methods below.
void ROOT_UIManager::ShowMainMenu() { ShowMenu(mainMenu.get()); }

void ROOT_UIManager::ShowMapMenu(bool withNavbarRefresh) {
    ShowMenu(mapMenu.get());
    if (!withNavbarRefresh) return;
    if (ROOT_NavbarPopup* navbar = navbarPopup.get()) navbar->Refresh(false);
}

void ROOT_UIManager::ShowGameplayMenu() { ShowMenu(gamePlayMenu.get()); }
void ROOT_UIManager::ShowLoadingMenu() { ShowMenu(loadingMenu.get()); }
void ROOT_UIManager::ShowCollectiblesMenu() { ShowMenu(collectiblesMenu.get()); }
void ROOT_UIManager::ShowStoryAchievementsMenu() { ShowMenu(storyAchievementsMenu.get()); }

void ROOT_UIManager::HideMenus() {
    // Over a copy, since disabling a menu may change the registration list.
    for (const engine::Ptr<Menu>& entry : std::vector(_menus)) {
        Menu* menu = entry.get();
        // Tests the object as well as the menu's own state: a menu object that is active in the
        // scene but was not enabled through here must be switched off too, for example when awake
        // calls this.
        if (menu && (menu->IsEnabled() || menu->gameObject().activeSelf())) menu->Disable(nullptr);
    }
    _currentMenu = nullptr;
}

// Hides menus and resource counters but leaves popups open; CloseAll is the counterpart that
// closes popups and leaves the menus.
void ROOT_UIManager::HideAll() {
    HideMenus();
    if (IResourcesCountersController* counters = _resourcesCountersController.get()) counters->Hide();
}

// The null test keeps a null menu from matching a role that is itself unset.
bool ROOT_UIManager::IsMapMenu(const Menu* menu) const { return menu && menu == mapMenu.get(); }
bool ROOT_UIManager::IsMainMenu(const Menu* menu) const { return menu && menu == mainMenu.get(); }

// --- Open popups ---

std::list<engine::Ptr<ROOT_Popup>>::iterator ROOT_UIManager::FindOpened(const ROOT_Popup* popup) {
    // Matched by identity(), without reading through the popup pointer. The iterator lets callers
    // erase the entry they found.
    return std::find_if(_openedPopups.begin(), _openedPopups.end(),
                        [popup](const engine::Ptr<ROOT_Popup>& entry) { return entry.identity() == popup; });
}

void ROOT_UIManager::RegisterPopupOpen(ROOT_Popup* popup) {
    if (!popup) return;
    // A popup that opens again is moved to the end, so the list stays in order of the latest
    // opening. Escape handling and the dim rely on that order.
    if (const auto opened = FindOpened(popup); opened != _openedPopups.end()) _openedPopups.erase(opened);
    ROOT_EventManager* events = Events();
    // Counted before the popup is added: a count of 0 means that no other interactive popup is
    // open. OnPopupOpened follows the insertion, so its listeners find the popup in the list.
    if (events && popup->Interactive() && InteractiveOpenedPopupsCount() == 0) events->OnFirstInteractivePopupOpened(popup);
    _openedPopups.emplace_back(popup);
    if (events) events->OnPopupOpened(popup);
}

void ROOT_UIManager::RegisterPopupClose(ROOT_Popup* popup) {
    const auto opened = FindOpened(popup);
    // A popup that is not listed raises nothing, so a repeated close does not repeat the events.
    if (opened == _openedPopups.end()) return;
    ROOT_EventManager* events = Events();
    // The popup is still listed here, so a count of 1 is the popup itself and no other interactive
    // one remains. With two open the count is 2 and the event waits for the second close.
    // OnPopupClosed comes after the removal, when the list no longer holds it.
    if (events && popup->Interactive() && InteractiveOpenedPopupsCount() == 1) events->OnLastInteractivePopupClosed(popup);
    _openedPopups.erase(opened);
    if (events) events->OnPopupClosed(popup);
}

std::vector<ROOT_Popup*> ROOT_UIManager::OpenedPopups() const {
    std::vector<ROOT_Popup*> opened;
    // An entry whose popup is gone becomes a null pointer in the result, so callers have to test
    // the elements.
    for (const engine::Ptr<ROOT_Popup>& entry : _openedPopups) opened.push_back(entry.get());
    return opened;
}

int ROOT_UIManager::InteractiveOpenedPopupsCount() const {
    return static_cast<int>(std::count_if(_openedPopups.begin(), _openedPopups.end(), [](const engine::Ptr<ROOT_Popup>& entry) {
        return entry && entry->Interactive();
    }));
}

int ROOT_UIManager::MaxOpenedPopupIndex() const {
    // The answer when nothing is open, one below the lowest sibling index. Open popups at 2 and 5
    // give 5.
    int highest = -1;
    for (const engine::Ptr<ROOT_Popup>& entry : _openedPopups) {
        if (entry) highest = std::max(highest, entry->gameObject().siblingIndex());
    }
    return highest;
}

bool ROOT_UIManager::IsInputBlockedByOpenedPopups() const {
    return std::any_of(_openedPopups.begin(), _openedPopups.end(), [](const engine::Ptr<ROOT_Popup>& entry) {
        // Being listed as open is not enough: a popup whose object or one of its parents is
        // inactive does not block input.
        return entry && entry->BlockGameplayControl() && entry->gameObject().activeInHierarchy();
    });
}

bool ROOT_UIManager::IsPopupOpened(const std::string& name) const {
    return std::any_of(_openedPopups.begin(), _openedPopups.end(),
                       [&name](const engine::Ptr<ROOT_Popup>& entry) { return entry && entry->name() == name; });
}

bool ROOT_UIManager::IsAnyPopupPausingApartFrom(const ROOT_Popup* popup) const {
    return std::any_of(_openedPopups.begin(), _openedPopups.end(), [popup](const engine::Ptr<ROOT_Popup>& entry) {
        // Leaves out the given popup, so that a popup can ask whether another one still holds the
        // game paused.
        return entry && entry.get() != popup && entry->PauseGame();
    });
}

bool ROOT_UIManager::AnyPausingPopupOpen() const {
    // Goes through the registered popups and their own open state, not through the open list as
    // IsAnyPopupPausingApartFrom does. It therefore does not depend on whether an opening has been
    // reported here yet.
    return std::any_of(_popups.begin(), _popups.end(),
                       [](const engine::Ptr<ROOT_Popup>& entry) { return entry && entry->IsOpen() && entry->PauseGame(); });
}

void ROOT_UIManager::RefreshOpenedPopups() {
    // Over a copy of handles: a refresh may open, close or destroy popups.
    for (const engine::Ptr<ROOT_Popup>& popup : std::vector(_openedPopups.begin(), _openedPopups.end())) {
        if (popup) popup->Refresh();
    }
}

bool ROOT_UIManager::TryHandlingEscapeByOpenedPopups() {
    // Over a copy: the popup that takes the key unregisters itself as it closes.
    const std::vector<engine::Ptr<ROOT_Popup>> opened(_openedPopups.begin(), _openedPopups.end());
    // Newest first, so the popup opened last gets the first chance. The first one to accept the
    // key ends the search, and the ones beneath it do not hear of it.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
        if (*it && (*it)->TryHandlingEscape()) return true;
    }
    return false;
}

std::vector<ROOT_Popup*> ROOT_UIManager::CloseOpenedPopups(bool withDebug, bool closeNavbar, bool instant) {
    // Collects first and closes afterwards. This first pass also drops entries whose popups are
    // gone, and leaves debug popups out unless they are asked for.
    std::vector<engine::Ptr<ROOT_Popup>> collected;
    for (auto it = _openedPopups.begin(); it != _openedPopups.end();) {
        ROOT_Popup* popup = it->get();
        if (!popup) {
            it = _openedPopups.erase(it);
            continue;
        }
        if (withDebug || !popup->IsDebug()) collected.emplace_back(popup);
        ++it;
    }
    if (!closeNavbar) std::erase(collected, engine::Ptr<ROOT_Popup>(navbarPopup));
    // From the separate list: closing unregisters from the open list.
    std::vector<ROOT_Popup*> closed;
    for (const engine::Ptr<ROOT_Popup>& popup : collected) {
        // Tested again because closing an earlier popup may have destroyed this one; such a popup
        // is missing from the result as well.
        if (!popup) continue;
        closed.push_back(popup.get());
        popup->Close(instant);
    }
    return closed;
}

void ROOT_UIManager::CloseAll() {
    if (IResourcesCountersController* counters = _resourcesCountersController.get()) counters->Hide();
    // Leaves debug popups open, includes the navigation bar and lets the popups close without the
    // instant flag.
    CloseOpenedPopups(false, true, false);
}

void ROOT_UIManager::ClearBeforeLoad() {
    // Closes the marked popups instantly, whether or not they are listed as open. The copy keeps
    // the loop valid if closing changes the list.
    for (const engine::Ptr<ROOT_Popup>& entry : std::vector(_popupsToClearBeforeLoad)) {
        if (ROOT_Popup* popup = entry.get()) popup->Close(true);
    }
    // Bubbles and the children of the flying canvas are not popups, so closing popups would leave
    // them behind; they are removed separately.
    if (IBubbleCanvas* bubbles = _bubbleCanvas.get()) bubbles->DestroyAllBubbles();
    if (engine::Component* flying = _flyingCanvas.get()) FUNCTIONS::DestroyChildrenInParent(&flying->transform());
}

void ROOT_UIManager::OnLoadGameContent() {
    // The list is given as base pointers because the two roles may be of different popup classes.
    // Unset roles are skipped.
    for (ROOT_Popup* popup : std::initializer_list<ROOT_Popup*>{clickToContinuePopup.get(), clickToContinueTutorialPopup.get()}) {
        if (popup) popup->Close(true);
    }
}

// --- Dims ---

void ROOT_UIManager::ShowPopupDim() {
    // Placement comes first. UpdatePopupDim moves or hides the dim but does not activate it, so
    // the activation has to follow here.
    UpdatePopupDim();
    if (engine::GameObject* dim = _popupDim.get()) dim->setActive(true);
}

void ROOT_UIManager::UpdatePopupDim() {
    // The list is in opening order, so the last match is the newest popup that wants a dim; popups
    // without one do not affect the placement.
    const ROOT_Popup* last = nullptr;
    for (const engine::Ptr<ROOT_Popup>& entry : _openedPopups) {
        if (entry && entry->ShowPopupDim()) last = entry.get();
    }
    engine::GameObject* dim = _popupDim.get();
    if (!last) {
        LocalLog("UpdatePopupDim called - no popups with ShowPopupDim");
        if (dim) dim->setActive(false);
        return;
    }
    if (!dim) return;
    const auto logPlaces = [&](const char* when) {
        LocalLog(std::string("UpdatePopupDim called - ") + when + " popupDim.Sibling: " +
                 std::to_string(dim->siblingIndex()) + ", lastPopup.Sibling: " +
                 std::to_string(last->gameObject().siblingIndex()));
    };
    logPlaces("before");
    // One below the popup's index: a popup at 5 puts the dim at 4, while a popup at 0 would give
    // -1 and is held at 0. The indices are comparable just when dim and popup have the same
    // parent.
    dim->setSiblingIndex(std::max(last->gameObject().siblingIndex() - 1, 0));
    logPlaces("after");
}

void ROOT_UIManager::ResetPopupDim() {
    engine::GameObject* dim = _popupDim.get();
    if (!dim) return;
    LocalLog("ResetPopupDim called - before " + std::to_string(dim->siblingIndex()));
    // The parent is restored before the index, because a sibling index counts within the current
    // parent. Whether the dim is active is left as it was.
    dim->setParent(_originalParentPopupDim.get(), false);
    dim->setSiblingIndex(_originalSiblingIndexPopupDim);
    LocalLog("ResetPopupDim called - after " + std::to_string(dim->siblingIndex()));
}

void ROOT_UIManager::ShowLoadingDimOnTop() {
    if (ROOT_LoadingDim* dim = _loadingDim.get()) dim->Show();
}

void ROOT_UIManager::HideLoadingDim() {
    if (ROOT_LoadingDim* dim = _loadingDim.get()) dim->Hide();
}

void ROOT_UIManager::CloseDownloadPopup() {
    if (ROOT_DownloadManagerPopup* popup = downloadPopup.get()) popup->Close();
}

void ROOT_UIManager::onDestroy() {
    // Withdraws just its own registration: if another manager has become the current display in
    // the meantime, that one stays.
    if (IDownloadVisualization::Current() == this) IDownloadVisualization::SetCurrent(nullptr);
}

// --- Curtain ---

void ROOT_UIManager::ActivateCurtain() {
    if (engine::GameObject* curtain = _curtain.get()) curtain->setActive(true);
}

void ROOT_UIManager::DeactivateCurtain() {
    if (engine::GameObject* curtain = _curtain.get()) curtain->setActive(false);
}

void ROOT_UIManager::ChangeCurtainAlpha(float value) {
    engine::GameObject* curtain = _curtain.get();
    engine::Graphic* graphic = curtain ? curtain->getComponent<engine::Graphic>() : nullptr;
    // The colour is set to black as a whole, so a tint from the template does not survive; the
    // alpha alone varies.
    if (graphic) graphic->color = engine::Color{0, 0, 0, value};
}

float ROOT_UIManager::CurtainAlpha() const {
    const engine::GameObject* curtain = _curtain.get();
    const engine::Graphic* graphic = curtain ? curtain->getComponent<engine::Graphic>() : nullptr;
    // Without a curtain or graphic the alpha reads as 0, so a fade can still compute its start
    // value.
    return graphic ? graphic->color.a : 0;
}

bool ROOT_UIManager::CurtainActive() const {
    const engine::GameObject* curtain = _curtain.get();
    return curtain && curtain->activeSelf();
}

void ROOT_UIManager::FadeIn(float duration) {
    // While a sheet holds the curtain, ordinary fades are ignored without notice. The context flag
    // marks the calls that come from the sheet methods themselves.
    if (_curtainSheetLock && !_curtainSheetContext) return;
    if (duration <= 0) {
        ChangeCurtainAlpha(0);
        DeactivateCurtain();
        return;
    }
    ActivateCurtain();
    // Two value tweens on this object would both write the alpha each frame, so the earlier one is
    // stopped first.
    engine::Tween::stopValueTweens(gameObject());
    // Starts from the present alpha, so a fade that interrupts another does not jump: from 0.4
    // with a duration of 2 it goes to 0 over those 2 seconds. The curtain is deactivated at the
    // end, not before, as it has to stay visible while it fades.
    engine::Tween::value(gameObject(), CurtainAlpha(), 0, duration)
        .setOnUpdate(std::function<void(float)>([this](float alpha) { ChangeCurtainAlpha(alpha); }))
        .setOnComplete([this] { DeactivateCurtain(); });
}

void ROOT_UIManager::FadeOut(float duration, float intencity) {
    if (_curtainSheetLock && !_curtainSheetContext) return;
    // Clears the input selection as the screen begins to darken. It comes after the lock test, so
    // a refused fade leaves the selection alone.
    if (ROOT_InputManager* input = Managers::InputManager()) input->DeselectSelectedObjects();
    ActivateCurtain();
    engine::Tween::stopValueTweens(gameObject());
    // Comes after the running tween has been stopped, which would otherwise overwrite this value
    // on its next update. The intensity is the target alpha: 1 covers the screen, 0.5 darkens it
    // halfway.
    if (duration <= 0) {
        ChangeCurtainAlpha(intencity);
        return;
    }
    // There is no completion step, unlike in FadeIn: the curtain stays active at the target alpha
    // until something fades it in or deactivates it.
    engine::Tween::value(gameObject(), CurtainAlpha(), intencity, duration)
        .setOnUpdate(std::function<void(float)>([this](float alpha) { ChangeCurtainAlpha(alpha); }));
}

void ROOT_UIManager::SheetFadeOut(float duration) {
    // The lock outlasts this call and keeps ordinary fades away until SheetFadeIn releases it. The
    // context flag covers just the nested FadeOut, which the lock would otherwise turn away as
    // well.
    _curtainSheetLock = true;
    _curtainSheetContext = true;
    FadeOut(duration, 1);
    _curtainSheetContext = false;
}

void ROOT_UIManager::SheetFadeIn(float duration) {
    // Released before the fade, so ordinary fades are accepted from here on, even while this one
    // is still running.
    _curtainSheetLock = false;
    _curtainSheetContext = true;
    FadeIn(duration);
    _curtainSheetContext = false;
}

engine::Routine ROOT_UIManager::FadeInWithDelay(float delay, float duration) {
    // The lock is tested when the wait is over, inside FadeIn. A sheet that takes the curtain
    // during the delay therefore still prevents the fade.
    co_await engine::WaitRealSeconds{delay};
    FadeIn(duration);
}

// --- Skin sprites ---

ROOT_UIConfig* ROOT_UIManager::GameSkin() const {
    const ROOT_SkinableManager* skins = SkinableManager();
    // None can mean that there is no skin manager or that it holds no game skin; the caller cannot
    // tell the two apart.
    return skins ? skins->gameSkin.get() : nullptr;
}

void ROOT_UIManager::SetGameSkin(ROOT_UIConfig* skin) {
    // Without a skin manager the skin is not kept, so a later GameSkin returns none.
    if (ROOT_SkinableManager* skins = SkinableManager()) skins->gameSkin = skin;
}

UILocationConfig* ROOT_UIManager::LocationSkin() const {
    const ROOT_SkinableManager* skins = SkinableManager();
    return skins ? skins->locationSkin.get() : nullptr;
}

void ROOT_UIManager::SetLocationSkin(UILocationConfig* skin) {
    if (ROOT_SkinableManager* skins = SkinableManager()) skins->locationSkin = skin;
}

std::optional<Sprite> ROOT_UIManager::ImageSkin(ImageSkinType type) const {
    const ROOT_SkinableManager* skins = SkinableManager();
    // Without a skin manager this gives no sprite, and the named sprite getters below pass that on
    // unchanged.
    return skins ? skins->GetImage(type) : std::nullopt;
}

std::shared_ptr<std::vector<Sprite>> ROOT_UIManager::AnimationSkin(AnimationSkinType type) const {
    const ROOT_SkinableManager* skins = SkinableManager();
    return skins ? skins->GetAnimationFrames(type) : nullptr;
}

std::shared_ptr<std::vector<Sprite>> ROOT_UIManager::DotSprites() const { return AnimationSkin(AnimationSkinType::dot); }
std::shared_ptr<std::vector<Sprite>> ROOT_UIManager::PaymentSprites() const { return AnimationSkin(AnimationSkinType::cash); }
std::shared_ptr<std::vector<Sprite>> ROOT_UIManager::StockerCounterSprites() const {
    return AnimationSkin(AnimationSkinType::stockerCounterStates);
}
std::optional<Sprite> ROOT_UIManager::ExclamationMark() const { return ImageSkin(ImageSkinType::IconExclamationMark); }
// Silver, gold and rainbow stand for the easy, normal and hard skin types. The plain getters read
// the popup set, and those with GUI in their name read the HUD set.
std::optional<Sprite> ROOT_UIManager::StarSilverSprite() const { return ImageSkin(ImageSkinType::PopupStarEasy); }
std::optional<Sprite> ROOT_UIManager::StarGoldSprite() const { return ImageSkin(ImageSkinType::PopupStarNormal); }
std::optional<Sprite> ROOT_UIManager::StarRainbowSprite() const { return ImageSkin(ImageSkinType::PopupStarHard); }
std::optional<Sprite> ROOT_UIManager::GUIStarSilverSprite() const { return ImageSkin(ImageSkinType::HudStarEasy); }
std::optional<Sprite> ROOT_UIManager::GUIStarGoldSprite() const { return ImageSkin(ImageSkinType::HudStarNormal); }
std::optional<Sprite> ROOT_UIManager::GUIStarRainbowSprite() const { return ImageSkin(ImageSkinType::HudStarHard); }
// The diamond getters read the crown skin types, with the same split between popup and HUD.
std::optional<Sprite> ROOT_UIManager::DiamondEasySprite() const { return ImageSkin(ImageSkinType::PopupCrownEasy); }
std::optional<Sprite> ROOT_UIManager::DiamondNormalSprite() const { return ImageSkin(ImageSkinType::PopupCrownNormal); }
std::optional<Sprite> ROOT_UIManager::DiamondHardSprite() const { return ImageSkin(ImageSkinType::PopupCrownHard); }
std::optional<Sprite> ROOT_UIManager::GUIDiamonEasySprite() const { return ImageSkin(ImageSkinType::HudCrownEasy); }
std::optional<Sprite> ROOT_UIManager::GUIDiamondNormalSprite() const { return ImageSkin(ImageSkinType::HudCrownNormal); }
std::optional<Sprite> ROOT_UIManager::GUIDiamondHardSprite() const { return ImageSkin(ImageSkinType::HudCrownHard); }

std::optional<Sprite> ROOT_UIManager::GetDifficultyStarSprite(Difficulty difficulty, bool hud) const {
    // Difficulty Medium takes the sprite that the skin types call Normal.
    switch (difficulty) {
        case Difficulty::Easy: return hud ? GUIStarSilverSprite() : StarSilverSprite();
        case Difficulty::Medium: return hud ? GUIStarGoldSprite() : StarGoldSprite();
        case Difficulty::Hard: return hud ? GUIStarRainbowSprite() : StarRainbowSprite();
    }
    // Reached by values outside the three cases, which a cast from a number can produce.
    return std::nullopt;
}

std::optional<std::vector<std::optional<Sprite>>> ROOT_UIManager::GetDifficultyStarSprites(
    const std::vector<Difficulty>& difficultyTab, bool hud) const {
    // No difficulties give no list at all, not an empty one, so callers have to test the optional
    // before reading it.
    if (difficultyTab.empty()) return std::nullopt;
    std::vector<std::optional<Sprite>> sprites;
    for (size_t i = 0; i < difficultyTab.size(); ++i) {
        sprites.push_back(GetDifficultyStarSprite(static_cast<Difficulty>(i), hud));
    }
    return sprites;
}

std::optional<Sprite> ROOT_UIManager::GetDifficultyDiamondSprite(Difficulty difficulty, bool hud) const {
    switch (difficulty) {
        case Difficulty::Easy: return hud ? GUIDiamonEasySprite() : DiamondEasySprite();
        case Difficulty::Medium: return hud ? GUIDiamondNormalSprite() : DiamondNormalSprite();
        case Difficulty::Hard: return hud ? GUIDiamondHardSprite() : DiamondHardSprite();
    }
    return std::nullopt;
}

std::optional<Sprite> ROOT_UIManager::GetButtonSprites(const std::string& buttonType, const std::string& buttonElement,
                                                       const std::string& buttonState, bool& changeSprite) const {
    // Cleared before the first return, so the caller's flag is defined even when there is no skin
    // manager.
    changeSprite = false;
    const ROOT_SkinableManager* skins = SkinableManager();
    if (!skins) return std::nullopt;
    // The skin type is found by the three parts joined in the order type, element, state, with no
    // separator between them.
    return skins->GetImage(FUNCTIONS::UI::SkinTypes::GetImageSkinType(buttonType + buttonElement + buttonState),
                           changeSprite);
}

engine::Color ROOT_UIManager::GetButtonColors(const std::string& buttonType, const std::string& buttonElement,
                                              const std::string& buttonState, bool& changeColor) const {
    changeColor = false;
    const ROOT_SkinableManager* skins = SkinableManager();
    // White with changeColor left false: the flag tells the caller that this colour is not one to
    // apply.
    if (!skins) return engine::Color{1, 1, 1, 1};
    return skins->GetColor(FUNCTIONS::UI::SkinTypes::GetImageSkinType(buttonType + buttonElement + buttonState),
                           changeColor);
}

// --- Other ---

engine::GameObject* ROOT_UIManager::CreateObjectUI(const engine::GameObject& objectUI, engine::GameObject* parentObject) {
    // Unlike the copies made for the curtain and the dims, this one keeps its name and active
    // state.
    return engine::instantiate(objectUI, parentObject, false);
}

void ROOT_UIManager::LocalLog(const std::string& message) const {
    // Appends the open popups as index and name in opening order. With "after" as the message and
    // two popups at 3 and 5 the line reads "UIMPS: after - 3:Settings, 5:Confirm, ".
    std::string line = "UIMPS: " + message + " - ";
    for (const engine::Ptr<ROOT_Popup>& entry : _openedPopups) {
        if (entry) line += std::to_string(entry->gameObject().siblingIndex()) + ":" + entry->name() + ", ";
    }
    ROOT_DebugManager::Info(line);
}

void ROOT_UIManager::ToggleControllerCanvases(bool enable) {
    for (auto get : {&ROOT_CanvasesReferences::CursorCanvas, &ROOT_CanvasesReferences::ControllerHintCanvas}) {
        const engine::GameObject* object = CanvasObject(get);
        // Switches the canvas component and leaves its object active, so other components on the
        // object are not switched off by this.
        if (engine::Canvas* canvas = object ? object->getComponent<engine::Canvas>() : nullptr) canvas->setEnabled(enable);
    }
}

void ROOT_UIManager::OnGamePaused() {
    const ROOT_InputManager* input = Managers::InputManager();
    const ROOT_InputBlocker* blocker = input ? input->InputBlocker() : nullptr;
    // The conditions run from input to tutorial to popups, and one of them is enough to keep the
    // settings closed. A missing input manager or tutorial service counts as no objection.
    if (blocker && blocker->Blocking()) return;
    const ITutorials* tutorials = Managers::Lookup<ITutorials>();
    if (tutorials && tutorials->DuringTutorial()) return;
    // If a popup that pauses the game is open, the pause already has something on screen, and the
    // settings are not laid over it.
    if (AnyPausingPopupOpen()) return;
    ROOT_SettingsPopup* settings = settingsPopup.get();
    // Not opened again while it is partly open, so a pause that arrives during its opening does
    // not restart it.
    if (settings && !settings->IsHalfOpen()) settings->Open();
}

ROOT_UIManager* Managers::UIManager() {
    // Looked up at each call and may be none, so callers test the result before use.
    return Managers::Lookup<ROOT_UIManager>();
}

}  // namespace Root
