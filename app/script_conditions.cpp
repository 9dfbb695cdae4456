/*
 * Supplies the named yes-or-no questions that a scripted input can wait on. Each one reads the
 * managers afresh when it is called and keeps no state, and a manager that does not exist yet
 * makes the answer false. Questions about menus, the map and playing levels go through settled()
 * first, while those about popups alone do not.
 */
#include "app/script_conditions.h"

#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"

namespace app {

namespace {

// No scene is loading or switching states.
bool settled() {
    const Root::ROOT_MainManager* main = Root::Managers::MainManager();
    return main && !main->IsLoadingScene && !main->DuringSetOrPush();
}

bool popupOpen(const Root::ROOT_Popup* popup) { return popup && popup->IsOpen(); }

const Root::ROOT_UIManager* ui() { return Root::Managers::UIManager(); }

// settled() must come first: it proves the main manager exists before it is dereferenced.
bool mainMenu() { return settled() && Root::Managers::MainManager()->IsDuringMainMenu(); }

// Being in the map state is not enough; the navigation bar must be open too.
bool map() {
    return settled() && Root::Managers::MainManager()->IsDuringMainMap() && ui() && popupOpen(ui()->NavbarPopup());
}

// The level launcher when a level plays and nothing is loading.
const Root::ROOT_LevelLauncher* playingLauncher() {
    // Callers must still test for null, which is returned during loads and state switches.
    return settled() ? Root::Managers::LevelLauncher() : nullptr;
}

}  // namespace

std::map<std::string, engine::ScriptedInput::Condition, std::less<>> scriptConditions() {
    return {
        {"mainMenu", mainMenu},
        {"profilePopup", [] { return ui() && popupOpen(ui()->NewProfilePopup()); }},
        {"map", map},
        {"briefing", [] { return ui() && popupOpen(ui()->BriefingPopup()); }},
        {"intro", [] { const auto* launcher = playingLauncher(); return launcher && launcher->IsPlayingIntro(); }},
        {"gameplay",
         [] {
             const auto* launcher = playingLauncher();
             return launcher && launcher->IsPlayingGameplay();
         }},
        {"outro", [] { const auto* launcher = playingLauncher(); return launcher && launcher->IsPlayingOutro(); }},
        {"summary", [] { return ui() && popupOpen(ui()->SummaryPopup()); }},
    };
}

}  // namespace app
