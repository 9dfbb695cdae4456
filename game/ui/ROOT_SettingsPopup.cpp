/*
 * Connects the settings popup to the UI manager, the game stack, the events and the player
 * profile. Each manager is looked up when needed, and a step whose manager is absent is skipped.
 */
#include "game/ui/ROOT_SettingsPopup.h"

#include "engine/data/type_registry.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"
#include "game/data/ILevelLauncher.h"
#include "game/data/ROOT_PlayerProfile.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SettingsPopup, engine::Component)

void ROOT_SettingsPopup::Open() {
    _open = true;
    if (auto* ui = Managers::UIManager()) ui->OpenPopup(*this);
}

void ROOT_SettingsPopup::OnConfirmMapButton(bool levelFinished) {
    if (auto* ui = Managers::UIManager()) ui->FadeOut(0.5f, 1);
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    // Read before LoadMap, so the events below name the level being left whatever the map load
    // does to the launcher. Without a launcher the id is empty.
    const std::string levelID = launcher ? launcher->CurrentLevelID() : "";
    if (auto* main = Managers::MainManagerServices()) main->LoadMap();
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) return;
    // An unfinished level raises both events, failed first; a finished one raises only the second.
    if (!levelFinished) events->OnLevelFailed(levelID);
    events->OnLevelFinished(levelID);
}

void ROOT_SettingsPopup::OnShowTutorialToggleChanged(bool value) {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    if (launcher && launcher->IsPlaying()) return;
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetShowEventTutorials(value);
}

}  // namespace Root
