/*
 * Runs the curtain, the menus and the list of open popups. A fade call only records its start,
 * target and duration, and update then moves the alpha each frame until the target is reached.
 * Menus are exclusive: showing one disables the others first. Popups stack in the order they were
 * opened, which decides the one the back action closes. Menu and popup changes are reported to the
 * event manager after the state has changed, so listeners see the new state.
 */
#include "game/ui/ROOT_UIManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/IDebugPopup.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/ROOT_EventManager.h"
#include "game/ui/Menu.h"
#include "game/ui/ROOT_ConfirmationPopup.h"
#include "game/ui/ROOT_LoadingMenu.h"
#include "game/ui/ROOT_Popup.h"
#include "game/ui/ROOT_UIConfig.h"
#include "game/ui/UILocationConfig.h"

namespace Root {

namespace {

// HideMenus clears only the enabled flag, but showing a menu also needs its object active, so both
// are set here.
void setShown(engine::Component& component, bool shown) {
    component.setEnabled(shown);
    component.gameObject().setActive(shown);
}

// The debug manager's log popup, which only an explicit request closes.
bool IsDebugPopup(ROOT_Popup* popup) {
    const ROOT_DebugManager* debug = Managers::DebugManager();
    const IDebugPopup* logPopup = debug ? debug->debugPopup.get() : nullptr;
    // The popup and the log popup are held through different types, so the cast is needed to
    // compare them. Without a log popup nothing counts as one.
    return logPopup && dynamic_cast<IDebugPopup*>(popup) == logPopup;
}

}  // namespace

void ROOT_UIManager::fields(engine::Fields& f) {
    f("mainMenu", mainMenu)("mapMenu", mapMenu)("gameplayMenu", gameplayMenu)("collectiblesMenu", collectiblesMenu)(
        "storyAchievementsMenu", storyAchievementsMenu)("loadingMenu", loadingMenu)(
        "confirmationPopup", confirmationPopup)("navbarPopup", navbarPopup);
}

void ROOT_UIManager::FadeOut(float duration, float intencity) {
    // The lock is tested only when a fade starts; a fade already running carries on.
    if (_curtainLocked) return;
    _curtainActive = true;
    StartFade(duration, intencity, false);
}

void ROOT_UIManager::FadeIn(float duration) {
    if (_curtainLocked) return;
    StartFade(duration, 0, true);
}

// Starts from the current alpha, so a new fade can replace a running one without a jump. FadeIn(1)
// called at alpha 0.5 goes from 0.5 to 0 over a full second. Replacing a FadeIn also cancels its
// deactivation at the end.
void ROOT_UIManager::StartFade(float duration, float target, bool deactivateAtEnd) {
    _fadeFrom = _curtainAlpha;
    _fadeTarget = target;
    _fadeDuration = duration;
    _fadeElapsed = 0;
    _deactivateAtFadeEnd = deactivateAtEnd;
    _fading = true;
    // Finishes within this call instead of waiting for the next frame.
    if (duration <= 0) update();
}

void ROOT_UIManager::update() {
    if (!_fading) return;
    _fadeElapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
    // Avoids dividing by zero and stops a long frame from overshooting: 0.6 s into a 0.5 s fade
    // gives 1, not 1.2.
    const float progress = _fadeDuration <= 0 ? 1 : std::min(1.0f, _fadeElapsed / _fadeDuration);
    _curtainAlpha = _fadeFrom + (_fadeTarget - _fadeFrom) * progress;
    if (progress < 1) return;
    _fading = false;
    if (_deactivateAtFadeEnd) _curtainActive = false;
}

void ROOT_UIManager::HideMenus() {
    // The cast gives the list a single element type, Menu*.
    for (Menu* menu : {mainMenu.get(), mapMenu.get(), gameplayMenu.get(), collectiblesMenu.get(),
                       storyAchievementsMenu.get(), static_cast<Menu*>(loadingMenu.get())}) {
        if (menu && menu->enabled()) menu->setEnabled(false);
    }
    _currentMenu = nullptr;
}

void ROOT_UIManager::ShowMenu(Menu* menu) {
    HideMenus();
    // A menu that is not set still hides the others, leaves none current and raises no event.
    if (!menu) return;
    _currentMenu = menu;
    setShown(*menu, true);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnMenuShown(menu);
}

// The navbar is not built yet, so there is nothing to refresh.
void ROOT_UIManager::ShowMapMenu(bool /*withNavbarRefresh*/) { ShowMenu(mapMenu.get()); }

void ROOT_UIManager::ShowLoadingMenu() { ShowMenu(loadingMenu.get()); }

void ROOT_UIManager::OpenPopup(ROOT_Popup& popup) {
    PruneClosedPopups();
    popup.gameObject().setActive(true);
    // A popup that is already open keeps its place in the list, but the show event is raised
    // again.
    if (std::find(_openedPopups.begin(), _openedPopups.end(), engine::Ptr<ROOT_Popup>(&popup)) == _openedPopups.end()) {
        _openedPopups.emplace_back(&popup);
    }
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPopupShow(&popup);
}

void ROOT_UIManager::ClosePopup(ROOT_Popup& popup) {
    // Removed before the event, so a listener asking for the open popups no longer finds it.
    std::erase(_openedPopups, engine::Ptr<ROOT_Popup>(&popup));
    popup.gameObject().setActive(false);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPopupHide(&popup);
}

// Drops entries whose popup has been destroyed.
void ROOT_UIManager::PruneClosedPopups() {
    std::erase_if(_openedPopups, [](const engine::Ptr<ROOT_Popup>& popup) { return !popup; });
}

std::vector<ROOT_Popup*> ROOT_UIManager::OpenedPopups() const {
    std::vector<ROOT_Popup*> opened;
    for (const engine::Ptr<ROOT_Popup>& popup : _openedPopups) {
        if (popup) opened.push_back(popup.get());
    }
    return opened;
}

std::vector<ROOT_Popup*> ROOT_UIManager::CloseOpenedPopups(bool withDebug, bool closeNavbar, bool /*instant*/) {
    std::vector<ROOT_Popup*> closed;
    // OpenedPopups returns a separate list, which is needed because ClosePopup erases from
    // _openedPopups during the loop.
    for (ROOT_Popup* popup : OpenedPopups()) {
        if (!withDebug && IsDebugPopup(popup)) continue;
        if (!closeNavbar && popup == navbarPopup.get()) continue;
        ClosePopup(*popup);
        closed.push_back(popup);
    }
    return closed;
}

void ROOT_UIManager::SetGameSkin(Root::ROOT_UIConfig* skin) { _gameSkin = skin; }

void ROOT_UIManager::SetLocationSkin(Root::UILocationConfig* skin) { _locationSkin = skin; }

// Closes the navbar too, but leaves the debug log popup open.
void ROOT_UIManager::CloseAll() { CloseOpenedPopups(false, true, false); }

bool ROOT_UIManager::TryHandlingEscapeByOpenedPopups() {
    const std::vector<ROOT_Popup*> opened = OpenedPopups();
    if (opened.empty()) return false;
    // The last entry is the one opened most recently; only one popup closes per back action.
    ClosePopup(*opened.back());
    return true;
}

// Unlike CloseAll, this keeps the navbar open; the debug log popup stays in both.
void ROOT_UIManager::ClearBeforeLoad() { CloseOpenedPopups(false, false, true); }

ENGINE_REGISTER(Root, ROOT_UIManager, engine::Component)

ROOT_UIManager* Managers::UIManager() {
    return Managers::Lookup<ROOT_UIManager>();
}

}  // namespace Root
