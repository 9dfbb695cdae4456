// How a timeline ends and what it records, and the fail flow of a level played on a timeline: the
// payment popup's keep playing, give up, restart and back to the menu.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/states/TransitionInformation.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/hud/ObjectiveSet.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Root {

namespace {

using PaymentButtonData = ROOT_COMMON_PaymentPopup::PaymentButtonData;

// Real seconds between the failed-objective feedback and the popup in FailLevelByObjective, so the
// two are not shown at once.
constexpr float ObjectiveFailPopupDelaySeconds = 2;

// The slot's record of one of the game's own cutscenes.
struct GameCutsceneRecord {
    // The key RecordGameCutscene matches against the sheet's cutscene type.
    CutsceneType type;
    const char* name;
    // Member pointers let one loop serve each row: this one reads the slot's stored state, and
    // `record` calls the profile setter for the same cutscene.
    int ROOT_Slot::*watched;
    void (ROOT_PlayerProfile::*record)(int state);
};

// A game cutscene whose type has no row here is recorded nowhere, because SetCutsceneAsWatched
// does not fall back to the level record for it.
constexpr GameCutsceneRecord GameCutsceneRecords[] = {
    {CutsceneType::Intro, "Intro", &ROOT_Slot::isIntroWatched, &ROOT_PlayerProfile::SetGameIntroCutsceneAsWatched},
    {CutsceneType::Outro, "Outro", &ROOT_Slot::isOutroWatched, &ROOT_PlayerProfile::SetGameOutroCutsceneAsWatched},
};

void RaiseWatchedFirstTime(const std::string& name, const std::string& type) {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnCutsceneWatchedFirstTime(name, type);
}

const std::string& CurrentLevelID() {
    // The function returns a reference, so the no-launcher case needs an empty string that
    // outlives the call.
    static const std::string none;
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    return launcher ? launcher->CurrentLevelID() : none;
}

ROOT_COMMON_PaymentPopup* PaymentPopup() {
    ROOT_UIManager* ui = Managers::UIManager();
    // The result is null without a UI manager, without a popup, or when the popup is of another
    // type; callers must check it.
    return ui ? dynamic_cast<ROOT_COMMON_PaymentPopup*>(ui->PaymentPopup()) : nullptr;
}

IResourcesCountersController* ResourcesCounters() {
    // Starts as null, so a missing UI manager and a lookup that fills nothing in look the same to
    // callers.
    IResourcesCountersController* counters = nullptr;
    if (const ROOT_UIManager* ui = Managers::UIManager()) ui->TryGetResourcesCountersController(counters);
    return counters;
}

void HideResourcesCounters() {
    if (IResourcesCountersController* counters = ResourcesCounters()) counters->Hide();
}

std::optional<Sprite> PremiumSprite() {
    ROOT_PurchaseManager* purchases = Managers::PurchaseManager();
    return purchases ? purchases->GetSpriteForResource(ROOT_ResourcesIds::Premium) : std::nullopt;
}

// The map and the menus are told that the player comes from a level.
void AddCameFromGameplay() {
    IMainManagerServices* main = Managers::MainManagerServices();
    if (TransitionInformation* facts = main ? main->TransitionInformation() : nullptr) {
        facts->AddInformation("cameFromGameplay", 1);
    }
}

// A completed objective's crown, when shown, flies to its place as the timeline ends.
void FlyObjectiveCrown() {
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    ROOT_ObjectivesUI* objectives = menu ? menu->Objectives() : nullptr;
    ObjectiveSet* crown = objectives ? objectives->crownSet.get() : nullptr;
    // A crown that is hidden or disabled is left alone, so a timeline without a completed
    // objective on show ends with no flight.
    if (crown && crown->isActiveAndEnabled()) crown->OnTargetReached();
}

void RaiseLevelFinished(const std::string& levelID) {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelFinished(levelID);
}

void RaiseLevelFailed(const std::string& levelID) {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelFailed(levelID);
}

}  // namespace

// Order matters here: the cutscene is recorded and listeners are told while the events and the
// step number are still in place, then the mode clears, and only then are the events and the
// timeline itself destroyed.
void ROOT_Timeline::FinishTimeline() {
    SetCutsceneAsWatched(_skippedEvents);
    _finished = true;
    FlyObjectiveCrown();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        // The second argument is true when the timeline ends on the very step that was last
        // skipped, for example when both numbers are 7.
        events->OnTimelineFinished(this, _currentStepNumber == _lastSkippedStep);
    }
    if (Mechanics::ITimeline* mode = ModeTimeline()) mode->OnClear(false);
    DestroyEvents();
    engine::destroy(*this);
    // Runs after the timeline has been given up for destruction, so it goes through a fresh lookup
    // and touches no member.
    if (ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>()) launcher->OnTransition();
}

void ROOT_Timeline::SetCutsceneAsWatched(bool skipped) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    const int state = skipped ? CONSTANTS::CUTSCENE_SKIPPED : CONSTANTS::CUTSCENE_WATCHED;
    const ROOT_TimelineSheet* sheet = _sheetOriginal;
    // A game cutscene returns from this branch, so it never also marks the current level's intro
    // or outro. A timeline without an original sheet takes the level path.
    if (sheet && sheet->IsGameCutscene()) {
        RecordGameCutscene(*profile, sheet->cutsceneType, state, skipped);
        return;
    }
    RecordLevelCutscene(*profile, state, skipped);
}

void ROOT_Timeline::RecordLevelCutscene(ROOT_PlayerProfile& profile, int state, bool skipped) {
    const std::string& levelID = CurrentLevelID();
    const ROOT_LevelData* level = levelID.empty() ? nullptr : profile.GetLevelData(levelID);
    // The tests run left to right, so the level's fields are read only once it is known to exist.
    // A stored state equal to or above the new one ends the method: nothing is lowered, and a
    // repeat raises no event. Any cutscene that is not an intro is compared with the outro record.
    if (!level || !IsCutscene() || (IsIntro() ? level->introWatched : level->outroWatched) >= state) return;
    // Skipping still stores its state below, but does not count as a first watch for listeners.
    if (!skipped) RaiseWatchedFirstTime(levelID, ROOT_PlayerProfile::GetLevelType(levelID, true));
    profile.SetCutsceneAsWatched(levelID, this, state, _currentStepNumber);
}

// The record is the one of the cutscene that played, so the game's intro never marks its outro.
void ROOT_Timeline::RecordGameCutscene(ROOT_PlayerProfile& profile, CutsceneType cutscene, int state, bool skipped) {
    const ROOT_Slot* slot = profile.SelectedSlot();
    for (const GameCutsceneRecord& record : GameCutsceneRecords) {
        // The slot is tested first because the last test reads through it; without a selected slot
        // each row is passed over. For an outro the Intro row fails the type test and only the
        // Outro row can be written.
        if (!slot || record.type != cutscene || slot->*record.watched >= state) continue;
        if (!skipped) RaiseWatchedFirstTime(record.name, record.name);
        (profile.*record.record)(state);
    }
}

// Sorts a failure into one of three flows: a failed side objective, a level without a map, or an
// ordinary timeout. Without a main gameplay there is no score to show and nothing happens.
void ROOT_Timeline::FailLevel(bool failedBySide) {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    ROOT_Minigame* mainGameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    if (!mainGameplay) return;
    // The score over the three-star threshold: a score of 120 with a threshold of 300 gives
    // "120/300".
    const std::string gainedScore =
        std::to_string(mainGameplay->Score()) + "/" + std::to_string(mainGameplay->Star3Treshold());
    Goals goals;
    bool goalCompleted = false;
    if (Mechanics::ITimeline* mode = ModeTimeline()) mode->OnFail(mainGameplay, goalCompleted, goals);
    // Written after the mode has filled in its goals, so this value wins if the mode set the same
    // key.
    goals[PaymentPopupGoal::Objective] = mainGameplay->IsObjectiveSuccess();
    if (failedBySide) {
        // The goals can be moved because this branch returns before the timeout flows would need
        // them.
        startRoutine(FailLevelByObjective(gainedScore, std::move(goals), true));
        return;
    }
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Such a level has no map to give up to, so its popup offers a restart instead.
    if (profile && profile->IsLevelWithoutMap(profile->CurrentLevel())) {
        FailTutorialByTimeout(gainedScore, goals);
        return;
    }
    FailLevelByTimeout(gainedScore, goals);
}

void ROOT_Timeline::FailLevelByTimeout(const std::string& gainedScore, const Goals& goals) {
    OpenTimeoutPopup(gainedScore, goals, false);
}

void ROOT_Timeline::FailTutorialByTimeout(const std::string& gainedScore, const Goals& goals) {
    OpenTimeoutPopup(gainedScore, goals, true);
}

// Keeping playing is offered only while a block follows the failing one.
void ROOT_Timeline::OpenTimeoutPopup(const std::string& gainedScore, const Goals& goals, bool tutorial) {
    // Reads through _currentBlock, so a current block must exist when a level fails by timeout.
    const bool canGoOn = !IsLastBlock(*_currentBlock);
    const std::optional<Sprite> premium = PremiumSprite();
    std::optional<PaymentButtonData> keepPlaying;
    if (canGoOn) {
        // Kept in a member because the click comes later: KeepPlayingAfterFail then charges
        // exactly the price shown on the button.
        _priceToKeepPlaying = PriceToKeepPlaying();
        keepPlaying.emplace(ITranslations::Translate("ui_play_on"),
                            OnThisTimeline(&ROOT_Timeline::KeepPlayingAfterFail), _priceToKeepPlaying, premium);
    }
    // The cancel button is the free way out: restart for a tutorial, give up and go to the map
    // otherwise.
    const PaymentButtonData cancel =
        tutorial ? GetFailTutorialRestartButtonData(OnThisTimeline(&ROOT_Timeline::RestartAfterFail))
                 : GetFailRestartButtonData(OnThisTimeline(&ROOT_Timeline::QuitAfterFail));
    ROOT_COMMON_PaymentPopup* popup = PaymentPopup();
    if (!popup) return;
    popup->Open(ITranslations::Translate("ui_outOfChancesHeader"),
                ITranslations::Translate(canGoOn ? "ui_keep_playing" : "ui_outOfChances"), cancel, keepPlaying,
                gainedScore, premium, goals);
    if (tutorial) popup->SetCancelButtonForTutorial();
    if (IResourcesCountersController* counters = ResourcesCounters()) {
        // Shows the premium balance beside the offer; KeepPlayingAfterFail and QuitAfterFail hide
        // it again.
        counters->ShowResourcesInBase({ROOT_ResourcesIds::Premium});
    }
}

// The score and goals are taken by value because the routine outlives the call to FailLevel that
// started it; references would dangle after the wait.
engine::Routine ROOT_Timeline::FailLevelByObjective(std::string gainedScore, Goals goals, bool showFailAnimation) {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // Held until the player gives up: BackToMenu lifts the block.
    if (levelManager) levelManager->BlockGameplay(true);
    ROOT_ObjectivesUI* objectives = ROOT_ObjectivesUI::ModePanel();
    // Must be read before the panel moves to the top canvas, since afterwards its parent would be
    // that canvas. The give-up callback carries it to BackToMenu, which puts the panel back.
    const engine::Ptr<engine::GameObject> parent = objectives ? objectives->gameObject().parent() : nullptr;
    const ROOT_UIManager* ui = Managers::UIManager();
    if (objectives && ui) objectives->gameObject().setParent(ui->OnTopCanvas());
    AddCameFromGameplay();
    const PaymentButtonData giveUp = GetFailRestartButtonData([self = engine::Ptr<ROOT_Timeline>(this), parent] {
        if (self) self->BackToMenu(parent);
    });
    if (showFailAnimation) {
        if (objectives) objectives->SetCompleted(false);
        ROOT_Minigame* mainGameplay = levelManager ? levelManager->MainGameplay() : nullptr;
        ROOT_Objective* sideObjective = mainGameplay ? mainGameplay->CurrentSideObjective() : nullptr;
        if (ROOT_EventManager* events = Managers::EventManager()) events->OnSideObjectiveComplete(sideObjective, false);
    }
    // Past this point the routine uses only its own locals and looks the popup up anew, so no
    // manager pointer is held across the wait.
    co_await engine::WaitRealSeconds{ObjectiveFailPopupDelaySeconds};
    if (ROOT_COMMON_PaymentPopup* popup = PaymentPopup()) {
        // No keep-playing button is passed: a failed side objective can only be given up.
        popup->Open(ITranslations::Translate("objectiveFailed_Header"),
                    ITranslations::Translate("objectiveFailed_Message"), giveUp, std::nullopt, gainedScore,
                    PremiumSprite(), goals);
    }
}

ROOT_COMMON_PaymentPopup::PaymentButtonData ROOT_Timeline::GetFailTutorialRestartButtonData(
    std::function<void()> failCallback) {
    // Price 0 and no sprite make this a button without a cost.
    return {ITranslations::Translate("ui_restart"), std::move(failCallback), 0, std::nullopt};
}

ROOT_COMMON_PaymentPopup::PaymentButtonData ROOT_Timeline::GetFailRestartButtonData(
    std::function<void()> failCallback) {
    return {ITranslations::Translate("ui_give_up"), std::move(failCallback), 0, std::nullopt};
}

// Resumes the game after a purchase that did not go through, but only while the launcher is
// playing content.
void ROOT_Timeline::OnCantKeepPlayingAfterFail() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    if (launcher && launcher->IsPlayingContent() && levelManager) levelManager->PauseGame(false);
}

void ROOT_Timeline::KeepPlayingAfterFail() {
    ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    // The number of the purchase being tried: with 2 already bought it is "3". The count grows
    // only after a successful spend, so a failed try leaves the number as it was.
    const std::string source = std::to_string(KeepPlayingBoughtCount + 1);
    // Payment comes first; when it fails, the next block is not started and the popup is not
    // closed here.
    if (!resources || !resources->TrySpendingResource(CONSTANTS::PREMIUM_CURRENCY_RESOURCE_NAME, _priceToKeepPlaying,
                                                      "KeepPlayingAfterFail", source, false)) {
        OnCantKeepPlayingAfterFail();
        return;
    }
    PlayNextBlock();
    levelEventsFinished = false;
    ++KeepPlayingBoughtCount;
    HideResourcesCounters();
    if (ROOT_COMMON_PaymentPopup* popup = PaymentPopup()) popup->Close();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelKeepPlayingAfterFail(CurrentLevelID());
}

void ROOT_Timeline::QuitAfterFail() {
    // A copy rather than a reference, so both events get the same ID whatever their listeners do
    // to the launcher.
    const std::string levelID = CurrentLevelID();
    RaiseLevelFinished(levelID);
    RaiseLevelFailed(levelID);
    // Has to come before LoadMap, so the fact is already there when the map loads.
    AddCameFromGameplay();
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->LoadMap();
    HideResourcesCounters();
}

void ROOT_Timeline::RestartAfterFail() {
    if (IDebugTools* tools = Managers::Lookup<IDebugTools>()) tools->Reload(this, 0, true, false);
}

// The transition fact is not added here, since FailLevelByObjective did so before building the
// button that leads to this method.
void ROOT_Timeline::BackToMenu(const engine::Ptr<engine::GameObject>& parent) {
    if (ROOT_ObjectivesUI* objectives = ROOT_ObjectivesUI::ModePanel()) {
        objectives->gameObject().setParent(parent.get());
    }
    const std::string levelID = CurrentLevelID();
    RaiseLevelFailed(levelID);
    RaiseLevelFinished(levelID);
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) {
        // Undoes the block set by FailLevelByObjective before leaving for the menu.
        levelManager->BlockGameplay(false);
        levelManager->BackToMainMenu();
    }
    HideResourcesCounters();
}

// Wraps a method as a popup callback. The popup may be clicked after the timeline is gone, so the
// handle is checked at the click and the call is dropped if it is empty.
std::function<void()> ROOT_Timeline::OnThisTimeline(void (ROOT_Timeline::*action)()) {
    return [self = engine::Ptr<ROOT_Timeline>(this), action] {
        if (self) (self.get()->*action)();
    };
}

}  // namespace Root
