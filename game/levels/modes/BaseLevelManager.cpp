/*
 * Drives a mode's level: it starts, ticks, pauses, nests and ends gameplays, loads the level's
 * modifiers and records the finished level. Control goes to the current gameplay, and a current
 * one that differs from the main one is treated as nested. Sheet loading runs as a routine beside
 * this, and the balance manager may hold a bare pointer into the loaded sheet, so replacing the
 * sheet has to update that pointer too.
 */
#include "game/levels/modes/BaseLevelManager.h"

#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/SheetReader.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

namespace Mechanics {

using Root::Managers;
using Root::ROOT_DebugManager;
using Root::ROOT_Minigame;

namespace {

const std::string LevelModifiersTab = "LevelModifiers";

std::string gameplayDocumentName() {
    const Root::ROOT_MainConfig* config = Root::IMainManagerServices::Config();
    return config ? config->GameplaySpreadSheetName : "GameplayDocument";
}

}  // namespace

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseLevelManager, Mechanics::MechanicComponent)

uint32_t BaseLevelManager::MainGameplayScore() const {
    const ROOT_Minigame* main = MainGameplay();
    return main ? main->Score() : 0;
}

bool BaseLevelManager::MinigameInterrupted() const {
    const ROOT_Minigame* current = CurrGameplay();
    return current && current->Interrupted();
}

// Points into the sheet this manager owns, so it is good only until ReplaceLevelModifiersSheet
// drops that sheet.
BalanceParameterModifiers* BaseLevelManager::LevelModifiers() {
    return _levelModifiersSheet ? &_levelModifiersSheet->LevelModifiers() : nullptr;
}

void BaseLevelManager::StartGameplay() {
    _isDuringGameplay = true;
    // A new record for each run, made before the mode's own start so that code there can already
    // use it. Whoever still shares the previous record keeps it unchanged.
    _rewardData = std::make_shared<Root::LevelRewardData>();
    StartMechanicGameplay();
}

void BaseLevelManager::SkipGameplay() {
    // True only while the mode's skip code runs, which lets that code tell a skip from a normal
    // finish.
    _skippingGameplay = true;
    SkipMechanicGameplay();
    _skippingGameplay = false;
    _isDuringGameplay = false;
}

void BaseLevelManager::FinishGameplay() {
    // The mode's finish code runs while _isDuringGameplay is still true; the flag drops
    // afterwards.
    FinishMechanicGameplay();
    _isDuringGameplay = false;
}

void BaseLevelManager::NestGameplay(ROOT_Minigame* nestedGameplay) {
    ROOT_Minigame* current = CurrGameplay();
    // A gameplay cannot be nested into itself. The new one goes under the current gameplay, which
    // may itself be nested, so nesting can go several levels deep.
    if (!current || !nestedGameplay || nestedGameplay == current) return;
    current->NestGameplay(nestedGameplay);
}

void BaseLevelManager::BackToMainMenu() {
    FinishNestedGameplay();
    if (Root::IMainManagerServices* main = Managers::MainManagerServices()) main->LoadMap();
}

void BaseLevelManager::ClearCurrentGameplay() {
    if (ROOT_Minigame* current = RequireCurrGameplay("ClearCurrentGameplay")) current->Clear();
}

void BaseLevelManager::ClearGameplays() {
    ROOT_Minigame* main = MainGameplay();
    // Clears the nested gameplay before its parent, and skips this step when the main one is
    // current so that it is not cleared twice.
    if (CurrGameplay() && CurrGameplay() != main) ClearCurrentGameplay();
    if (main) main->Clear();
}

void BaseLevelManager::UpdateData() {
    const Root::ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    _levelID = launcher ? launcher->CurrentLevelID() : "";
    _minigameIsActive = false;
}

engine::Routine BaseLevelManager::LoadLevelSheets(std::string levelID, std::string gameplayDocId,
                                                  std::string /*levelName*/, bool /*asStoryLevel*/) {
    const Root::ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) {
        ROOT_DebugManager::Warn("LoadLevelSheets: there is no level launcher to read " + levelID + ".");
        co_return;
    }
    // A named vector: a braced list inside the awaited call does not compile with GCC.
    const std::vector<std::shared_ptr<Root::CustomWebRequest>> requests(
        1, Root::SheetReader::GetSheet(gameplayDocId, LevelModifiersTab));
    const std::shared_ptr<Root::CustomWebRequest>& request = requests.front();
    int locationNo = -1;
    std::string levelNo;
    std::string flags;
    // Split before the wait, so the plain launcher pointer is not used after it, when the launcher
    // might be gone.
    launcher->SplitLevelID(levelID, locationNo, levelNo, flags);
    // The routine runs on the launcher: this manager may be gone by the time the sheet is read.
    const engine::Ptr<BaseLevelManager> self(this);
    co_await Root::SheetReader::WaitUntilDone(requests);
    if (self) {
        const std::string name = Root::SheetReader::LevelSheetName(gameplayDocumentName(), levelID, LevelModifiersTab);
        // The level's key in the sheet is number and flags joined: "12" and "b" give "12b". The
        // location number is not part of it.
        ReplaceLevelModifiersSheet(
            std::make_unique<Root::ROOT_LevelModifiersSheet>(request->Data(), levelNo + flags, name));
    }
    // Outside the check on self, so the request is released even when the manager has gone.
    request->Dispose();
}

void BaseLevelManager::ReplaceLevelModifiersSheet(std::unique_ptr<Root::ROOT_LevelModifiersSheet> sheet) {
    // Taken before the swap, because LevelModifiers() gives the new sheet's modifiers afterwards.
    BalanceParameterModifiers* previous = LevelModifiers();
    // After the swap the parameter owns the old sheet until the function returns, so previous
    // stays valid while the balance manager is moved off it.
    _levelModifiersSheet.swap(sheet);
    MechanicsModel* model = previous ? Model() : nullptr;
    IBalanceManager* balance = model ? model->BalanceManager() : nullptr;
    // Modifiers that came from elsewhere are left alone. On the first load there is no previous
    // sheet, so the balance manager is not touched here.
    if (balance && balance->ObjectsParametersModifiers() == previous) {
        balance->SetObjectsParametersModifiers(LevelModifiers());
    }
}

void BaseLevelManager::CompleteLevel(const std::string& levelName, bool forceComplete) {
    Root::ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) {
        ROOT_DebugManager::Warn("CompleteLevel: there is no player profile to record " + levelName + ".");
        return;
    }
    // The rewards' earns and the level's record are saved as one.
    const Root::ROOT_PlayerProfile::SaveBatch oneSave(*profile);
    const Root::ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // Without a started gameplay there is no score to turn into rewards, and only the level's
    // record below is updated.
    if (launcher && launcher->GameplayStarted()) {
        // Readers of the reward data expect a record, so a missing result keeps the one there is.
        if (std::shared_ptr<Root::LevelRewardData> rewards = profile->HandleScore(LevelID())) {
            _rewardData = std::move(rewards);
        } else {
            ROOT_DebugManager::Warn("CompleteLevel: no reward data for " + LevelID() + "; the previous is kept.");
        }
    }
    profile->UpdateLevelData(levelName, forceComplete);
}

void BaseLevelManager::Restart() {
    if (!RequireCurrGameplay("Restart")) return;
    Root::ROOT_EventManager* events = Managers::EventManager();
    // The finish is announced here only when no nested gameplay was ended; FinishNestedGameplay
    // runs first either way, as the left side of the condition.
    if (!FinishNestedGameplay() && events) events->OnLevelFinished(LevelID());
    // Finishing a nested gameplay makes its parent current again.
    if (ROOT_Minigame* current = CurrGameplay()) current->Clear();
    if (Root::IMainManagerServices* main = Managers::MainManagerServices()) main->ReplayContent();
    if (Root::ROOT_TutorialManager* tutorials = Managers::TutorialManager()) tutorials->Refresh();
    // Sent last, so listeners find the content replayed and the tutorials refreshed.
    if (events) events->OnLevelRestarted(LevelID());
}

void BaseLevelManager::PauseGame(bool unpause) { unpause ? Resume() : Pause(); }

void BaseLevelManager::Pause() {
    ROOT_DebugManager::Info("Pause gameplay");
    if (ROOT_Minigame* current = RequireCurrGameplay("Pause")) current->Pause();
}

void BaseLevelManager::Resume() {
    ROOT_DebugManager::Info("Resume gameplay");
    if (ROOT_Minigame* current = RequireCurrGameplay("Resume")) current->Resume();
}

void BaseLevelManager::start() {
    if (MechanicsModel* model = Model()) model->SetLevelManager(this);
}

void BaseLevelManager::update() {
    if (ROOT_Minigame* gameplay = RunningGameplay()) {
        // Each gameplay runs on its own clock: a frame of 0.02 s at a LocalTimeScale of 0.5 passes
        // 0.01.
        gameplay->OnUpdate(static_cast<float>(engine::Time::deltaTime()) * gameplay->LocalTimeScale);
    }
}

void BaseLevelManager::lateUpdate() {
    // Asked for again rather than kept from update, since OnUpdate may have paused the gameplay or
    // made another one current.
    if (ROOT_Minigame* gameplay = RunningGameplay()) gameplay->OnLateUpdate();
}

ROOT_Minigame* BaseLevelManager::RunningGameplay() const {
    ROOT_Minigame* current = CurrGameplay();
    return current && !current->IsPaused ? current : nullptr;
}

// For actions that need a gameplay: the warning names the action, and the caller has to stop on
// null.
ROOT_Minigame* BaseLevelManager::RequireCurrGameplay(const std::string& action) const {
    ROOT_Minigame* current = CurrGameplay();
    if (!current) ROOT_DebugManager::Warn(action + ": there is no current gameplay.");
    return current;
}

// Ends one level of nesting per call. With a run nested inside another nested run, only the inner
// one finishes; true means that one was ended.
bool BaseLevelManager::FinishNestedGameplay() {
    ROOT_Minigame* current = CurrGameplay();
    if (!current || current == MainGameplay()) return false;
    current->OnMinigameFinish(true);
    return true;
}

}  // namespace Mechanics
