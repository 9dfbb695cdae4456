#include "game/screens/ROOT_MapManager.h"

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MapManager, engine::Component)

ROOT_MapManager* ROOT_MapManager::Instance() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? dynamic_cast<ROOT_MapManager*>(ui->MapManager()) : nullptr;
}

void ROOT_MapManager::awake() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->SetMapManager(this);
    if (ROOT_EventManager* events = Managers::EventManager()) _mapLoaded = events->MapLoaded.subscribe(this, &ROOT_MapManager::ShowNavbar);
}

void ROOT_MapManager::ShowNavbar() {
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr;
    if (!navbar) return;
    navbar->Refresh(false);
    navbar->Open();
}

void ROOT_MapManager::OnPlayClick(const std::string& levelID, Difficulty difficulty, bool onSkipIntro,
                                  bool onSkipGameplay) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetCurrentDifficulty(difficulty);
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->SetSkipIntro(onSkipIntro);
        launcher->SetSkipGameplay(onSkipGameplay);
        launcher->ResetStandaloneCutscene();
    }
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->TryPlayLevel(levelID);
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Show();
}

void ROOT_MapManager::OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool skipIntro,
                                        bool skipGameplay) {
    ROOT_BriefingManager* briefing = Managers::BriefingManager();
    if (!briefing) {
        ROOT_DebugManager::Error("ROOT_MapManager: no briefing manager to open the briefing of " + levelId + ".");
        return;
    }
    briefing->OpenBriefingForLevel(levelId, difficulty, PlayAction(levelId, difficulty, skipIntro, skipGameplay),
                                   nullptr);
}

std::function<void()> ROOT_MapManager::PlayAction(const std::string& levelID, Difficulty difficulty,
                                                  bool onSkipIntro, bool onSkipGameplay) {
    return [self = engine::Ptr<ROOT_MapManager>(this), levelID, difficulty, onSkipIntro, onSkipGameplay] {
        if (ROOT_MapManager* map = self.get()) map->OnPlayClick(levelID, difficulty, onSkipIntro, onSkipGameplay);
    };
}

}  // namespace Root
