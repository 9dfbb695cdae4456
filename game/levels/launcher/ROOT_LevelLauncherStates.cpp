/*
 * Answers what the level launcher is playing right now and drives a level through its init, intro,
 * gameplay, outro and clear states. PrepareData drops the previous state machine, builds a new
 * one, prepares the scene and the level manager, and then enters the init state. The Load methods
 * switch that machine and do nothing while there is none, and the Play methods start the matching
 * timeline or the gameplay. The queries read levelID, _contentID, the current timeline and the
 * connected level manager, so changing one of these can change several answers at once.
 */
#include "game/levels/launcher/ROOT_LevelLauncher.h"

#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/states/StateManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/IPathTarget.h"
#include "game/levels/launcher/LevelStates.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/modes/ROOT_MinigameManager.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Root {

// --- What plays ---

bool ROOT_LevelLauncher::IsDuringLevel() const { return !levelID.empty(); }
bool ROOT_LevelLauncher::IsDuringContent() const { return !_contentID.empty(); }

// Gameplay counts as playing when either the level manager reports it or the current timeline is a
// gameplay one, so a level without a connected manager can still answer true. An empty levelID
// rules out both.
bool ROOT_LevelLauncher::IsPlayingGameplay() const {
    if (levelID.empty()) return false;
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    if (levelManager && levelManager->IsDuringGameplay()) return true;
    const TimelinePlayer* timeline = CurrentTimeline();
    return timeline && timeline->IsGameplay();
}

// Gameplay wins over a timeline: while the level manager is in gameplay this is false even with a
// timeline attached. The intro and outro queries rely on it to have checked CurrentTimeline() for
// null before they dereference it.
bool ROOT_LevelLauncher::IsPlayingCutscene() const {
    return !_contentID.empty() && !IsPlayingGameplay() && CurrentTimeline();
}
bool ROOT_LevelLauncher::IsPlayingIntro() const { return IsPlayingCutscene() && CurrentTimeline()->IsIntro(); }
bool ROOT_LevelLauncher::IsPlayingOutro() const { return IsPlayingCutscene() && CurrentTimeline()->IsOutro(); }

bool ROOT_LevelLauncher::IsPlayingContent() const {
    return !_contentID.empty() && (IsPlayingGameplay() || CurrentTimeline());
}


// The skip flag is tested first, so a requested skip holds even when the level has a valid
// gameplay sheet.
bool ROOT_LevelLauncher::GameplayCanRun() const {
    if (_skipGameplay) return false;
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    return levelManager && levelManager->GameplaySheetValid();
}

bool ROOT_LevelLauncher::OutroIsOff() const { return _skipOutro || !OutroSheetValid(); }

// --- The level machine ---

void ROOT_LevelLauncher::PrepareData() {
    // The old machine and its skip flags go before anything is rebuilt. On the first call there is
    // no machine, and flags set beforehand are kept.
    ClearStateManager();
    StateManager* machine = gameObject().addComponent<StateManager>();
    // A state whose Init sets the next one finishes that Init on live memory.
    machine->SetHostsStateInits(true);
    machine->Init();
    // Stored before the level manager is prepared, so a Load call made during the preparation
    // reaches the new machine.
    LevelStateManager = machine;
    _gameplayCompletedBySkip = false;
    if (ROOT_MinigameManager* minigames = Managers::MinigameManager()) minigames->Init();
    RefreshTogglables();
    DestroySpawnedActors();
    RefreshPathTargets();
    PrepareLevelManager();
    // The level manager may have switched scene parts while preparing.
    InitTogglables();
    LoadInitState();
}

void ROOT_LevelLauncher::PrepareLevelManager() {
    const ROOT_AssetsManager* assets = Managers::AssetsManager();
    if (assets && assets->CurrentLoadedData().levelRow) PrepareLevelManager(*assets->CurrentLoadedData().levelRow);
}

// The level start is announced after the level manager's Init, and not at all while no mechanic is
// connected.
void ROOT_LevelLauncher::PrepareLevelManager(const StoryLevelSheetData& row) {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->Init(row);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelStarted(levelID);
}

void ROOT_LevelLauncher::LoadInitState() {
    if (StateManager* machine = LevelStateManager.get()) machine->Set<LevelInitState>();
}
void ROOT_LevelLauncher::Enter() { LoadInitState(); }
void ROOT_LevelLauncher::LoadIntroState() {
    if (StateManager* machine = LevelStateManager.get()) machine->Set<LevelIntroState>();
}
void ROOT_LevelLauncher::LoadGameplayState() {
    if (StateManager* machine = LevelStateManager.get()) machine->Set<LevelGameplayState>();
}
void ROOT_LevelLauncher::LoadOutroState() {
    if (StateManager* machine = LevelStateManager.get()) machine->Set<LevelOutroState>();
}
void ROOT_LevelLauncher::LoadClearState() {
    if (StateManager* machine = LevelStateManager.get()) machine->Set<LevelClearState>();
}

void ROOT_LevelLauncher::OnTransition() {
    if (StateManager* machine = LevelStateManager.get()) machine->OnTransition();
}

void ROOT_LevelLauncher::ClearStateManager() {
    StateManager* machine = LevelStateManager.get();
    if (!machine) return;
    // Forgotten first: a state's Clear that leaves the level again finds no machine.
    LevelStateManager = nullptr;
    machine->Clear();
    engine::destroy(*machine);
    ClearSkips();
}

void ROOT_LevelLauncher::ClearSkips() {
    _skipIntro = false;
    _skipGameplay = false;
    _skipOutro = false;
}

void ROOT_LevelLauncher::StateTransitionClear() {
    HideBubbles();
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui) ui->CloseOpenedPopups(false, true, true);
    ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    if (menu) menu->ResetStartGameplayInfo();
    if (ROOT_HintManager* hints = Managers::HintManager()) hints->Clear();
    DestroyCurrentTimeline();
    if (menu && Mechanics::MechanicsConnector::IsMechanicConnected()) {
        if (engine::Component* objectives = menu->ingameBriefing.get()) objectives->gameObject().setActive(false);
    }
}

void ROOT_LevelLauncher::HideBubbles() {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (IBubbleCanvas* bubbles = ui ? ui->BubbleCanvas() : nullptr) bubbles->HideAllBubbles();
}

// An actor may already be gone, in which case its pointer yields null and just the entry is
// dropped. The map is cleared after the loop to keep the iteration valid.
void ROOT_LevelLauncher::DestroySpawnedActors() {
    for (const auto& [name, actor] : SpawnedActors) {
        if (engine::GameObject* object = actor.get()) engine::destroy(*object);
    }
    SpawnedActors.clear();
}

void ROOT_LevelLauncher::RefreshPathTargets() {
    PathTargets.clear();
    for (IPathTarget* target : engine::findObjectsOfType<IPathTarget>()) PathTargets.emplace_back(target);
}

// --- Timelines ---

void ROOT_LevelLauncher::EndCutscenePhase() {
    // The event goes out before the pointer is cleared, so _currentTimeline still names the
    // finished timeline while listeners run. The component itself stays attached.
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnCutsceneFinished(_contentID);
    _currentTimeline = nullptr;
}

// Makes the new timeline current before it plays, so code that runs during Play finds it in
// _currentTimeline. A failed attach stores null there, and callers must check the result.
TimelinePlayer* ROOT_LevelLauncher::CreateAndAttachTimeline(TimelinePlayer::TimelineType type,
                                                           const ROOT_TimelineSheet* sheet) {
    TimelinePlayer* timeline = AddTimeline(&gameObject());
    _currentTimeline = timeline;
    if (!timeline) return nullptr;
    timeline->type = type;
    timeline->Init(sheet);
    timeline->Play(_skipIntro);
    return timeline;
}

void ROOT_LevelLauncher::PlayIntro() {
    // Leftover timelines are removed first, because ClearTimelines would destroy the new one as
    // well once it is attached.
    ClearTimelines();
    TimelinePlayer* timeline = CreateAndAttachTimeline(TimelinePlayer::TimelineType::Intro, _introSheet);
    if (!timeline) return;
    timeline->SetCutsceneAsWatched(true);
    if (!_isCutsceneStandalone) return;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPlayingCutsceneIsolated(levelID, timeline);
}

void ROOT_LevelLauncher::PlayOutro() {
    TimelinePlayer* timeline = CreateAndAttachTimeline(TimelinePlayer::TimelineType::Outro, _outroSheet);
    // Reset before the null check, so the request is used up even when no timeline could be made.
    forceOutro = false;
    if (!timeline) return;
    timeline->SetCutsceneAsWatched(true);
    if (!_isCutsceneStandalone) return;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPlayingCutsceneIsolated(levelID, timeline);
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->SheetFadeIn(0.5f);
}

void ROOT_LevelLauncher::DestroyCurrentTimeline() {
    TimelinePlayer* timeline = CurrentTimeline();
    // EndCutscenePhase forgets the timeline without destroying it, so the component itself is
    // looked up as a fallback.
    if (!timeline) timeline = getComponent<TimelinePlayer>();
    if (!timeline) return;
    timeline->setEnabled(false);
    engine::destroy(*timeline);
}

void ROOT_LevelLauncher::ClearTimelines() {
    for (TimelinePlayer* timeline : getComponents<TimelinePlayer>()) {
        timeline->Clear();
        engine::destroy(*timeline);
    }
}

// --- Gameplay ---

void ROOT_LevelLauncher::PlayGameplay() {
    _gameplayStarted = true;
    if (ROOT_HintManager* hints = Managers::HintManager()) hints->Init();
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr) menu->StartGameplay(false);
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    if (!levelManager) return;
    // The order is fixed: the level manager prepares, the main minigame gets OnStart, and then
    // StartGameplay runs. Without a level manager the hints and the menu have still been started
    // and _gameplayStarted stays true.
    levelManager->PrepareGameplay();
    if (ROOT_Minigame* gameplay = levelManager->MainGameplay()) gameplay->OnStart();
    levelManager->StartGameplay();
}

}  // namespace Root
