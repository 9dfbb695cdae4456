/*
 * Builds the tutorials from the framework's sheet and the modes' sheets, then takes them from
 * request to finish with at most one activation pending. A trigger's request reaches
 * OnActivateTutorialEvent, which starts a coroutine that blocks the input, waits out the delay,
 * runs the specific events and activates the tutorial. The finish comes back through the event
 * manager and is saved as seen, or held back while a chain is active. _tutorials owns the
 * tutorials, while the pending and the current one are held weakly. ResetTutorials has to create
 * the trigger factory before it reads the sheets.
 */
#include "game/guidance/ROOT_TutorialManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/ITutorialManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/sheets/TutorialsSheet.h"
#include "game/ui/manager/PersistentReferences.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialKinds.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"
#include "game/guidance/TutorialRowParser.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/widgets/IScoreBasedHUD.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TutorialManager, engine::Component)

ROOT_TutorialManager* Managers::TutorialManager() {
    return Managers::Lookup<ROOT_TutorialManager>();
}

std::vector<ROOT_TutorialManager::SpecificEventsProvider>& ROOT_TutorialManager::SpecificEventsProviders() {
    // Created on first use, so a provider registered during static initialisation finds the list
    // ready whatever the order of the source files.
    static std::vector<SpecificEventsProvider> providers;
    return providers;
}

bool ROOT_TutorialManager::RegisterSpecificEventsProvider(SpecificEventsProvider provider) {
    SpecificEventsProviders().push_back(provider);
    // The constant result lets a registration be written as the initialiser of a static variable.
    return true;
}

namespace {

template <class Kind>
std::shared_ptr<ROOT_Tutorial> MakeTutorial(const std::string& id) {
    // make_shared is needed because the tutorials derive from enable_shared_from_this, which only
    // works for objects owned by a shared pointer.
    return std::make_shared<Kind>(id);
}

bool GamePaused() {
    const ROOT_TimeManager* time = Managers::TimeManager();
    // Without a time manager the game counts as running.
    return time && time->IsPaused();
}

engine::Button* HudMenuButton() {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    const IScoreBasedHUD* hud = menu ? menu->CurrentHUD() : nullptr;
    return hud ? hud->MenuButton() : nullptr;
}

// Without a HUD shown the settings stay out of reach too.
void BlockInput(bool allowOnlySettings) {
    ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    if (!blocker) return;
    engine::Button* settings = allowOnlySettings ? HudMenuButton() : nullptr;
    if (settings) {
        blocker->Show(settings);
    } else {
        blocker->Show();
    }
}

// A mode's object handler as one a tutorial keeps.
ROOT_Tutorial::ObjectHandler ForMode(Mechanics::ITutorialManager::TutorialObjectHandler handler) {
    // An empty handler has to stay empty: wrapped in the lambda it would look set, and calling it
    // would throw.
    if (!handler) return {};
    return [handler = std::move(handler)](ROOT_Tutorial& tutorial, engine::GameObject* object) { handler(&tutorial, object); };
}

void FreeInput() {
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
}

}  // namespace

ROOT_TutorialManager::ROOT_TutorialManager() = default;
ROOT_TutorialManager::~ROOT_TutorialManager() = default;

void ROOT_TutorialManager::Init() {
    // Dropped first so that a repeated Init does not handle each event twice.
    _subscriptions.clear();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(events->LevelFinished.subscribe(this, &ROOT_TutorialManager::OnLevelFinished));
        // A tutorial still waiting on the finished gameplay's objects would block the summary after it.
        _subscriptions.push_back(events->GameplayFinished.subscribe(this, &ROOT_TutorialManager::OnLevelFinished));
        _subscriptions.push_back(
            events->TutorialEventFinished.subscribe(this, &ROOT_TutorialManager::OnTutorialEventFinished));
    }
    // Without a profile the flag keeps the value it had.
    if (const ROOT_PlayerProfile* profile = Managers::PlayerProfile()) AllowTutorials = profile->ShowEventTutorials();
    CreateTutorialSpotlight();
    for (const SpecificEventsProvider& provider : SpecificEventsProviders()) {
        if (provider.SetSpecificEvents) provider.SetSpecificEvents();
    }
}

void ROOT_TutorialManager::ResetTutorials() {
    // The triggers are let go before the list is cleared, so a tutorial that someone still holds
    // for a moment no longer reacts to events.
    for (const std::shared_ptr<ROOT_Tutorial>& tutorial : _tutorials) tutorial->UnsubscribeFromEvents();
    _tutorials.clear();
    // Has to come before InitTutorials, where BuildTutorial falls back on this factory for rows
    // without a mode's own.
    InitTriggerEventManager();
    InitTutorials();
}

void ROOT_TutorialManager::InitTriggerEventManager() {
    TriggerEventManager = std::make_unique<ROOT_TutorialTriggerEventManager>();
}

void ROOT_TutorialManager::InitTutorials() {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    // The framework's sheet has no mode, so its rows use only the shared triggers, kinds and
    // handlers. It is read first, which puts its tutorials ahead of the modes' in the list.
    if (const TutorialsSheet* sheet = main ? main->TutorialsSheet() : nullptr) InitTutorials(*sheet, nullptr);
    for (const Mechanics::MechanicsEnum key : Mechanics::MechanicsConnector::AvailableMechanicsKeys()) {
        const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(key);
        const Mechanics::MechanicConfigSpreadsheet* config = model ? model->ConfigSpreadsheet() : nullptr;
        const TutorialsSheet* sheet = config ? config->TutorialsSheet() : nullptr;
        // A sheet is only found through a model, so model is not null here; its tutorial manager
        // may still be, and the rows are then built as shared ones.
        if (sheet) InitTutorials(*sheet, model->TutorialManager());
    }
}

void ROOT_TutorialManager::InitTutorials(const TutorialsSheet& tutorialsSheet,
                                         Mechanics::ITutorialManager* currentMechanicTutorialManager) {
    if (tutorialsSheet.Rows().empty()) {
        ROOT_DebugManager::Warn(tutorialsSheet.sheetName() + " - Unable to read data from Tutorials Sheet");
        return;
    }
    for (const TutorialsSheetData* row : tutorialsSheet.RowsInSheetOrder()) {
        std::shared_ptr<ROOT_Tutorial> tutorial = BuildTutorial(tutorialsSheet, *row, currentMechanicTutorialManager);
        // A row that cannot be built is left out and the rest of the sheet still loads.
        if (tutorial) _tutorials.push_back(std::move(tutorial));
    }
}

// Resolves the trigger first and the kind second, and gives up with a report when either is
// unknown. Nothing is initialised until both exist, so a rejected row leaves no subscription
// behind.
std::shared_ptr<ROOT_Tutorial> ROOT_TutorialManager::BuildTutorial(const TutorialsSheet& sheet,
                                                                   const TutorialsSheetData& row,
                                                                   Mechanics::ITutorialManager* mode) {
    const TutorialRowParser parser(sheet.sheetName(), row.rowNumber);
    TutorialData data = parser.ParseRow(row);
    const std::string triggerName = TutorialRowParser::GetTriggerEventName(row.triggerEvent);
    // A mode not set up yet has no factory of its own; the framework's still knows the shared triggers.
    ROOT_TutorialTriggerEventManager* factory = mode ? mode->TriggerEventManager() : nullptr;
    // The choice is made per factory and not per trigger: when a mode has its own, the shared one
    // is not asked for a name the mode does not know.
    if (!factory) factory = TriggerEventManager.get();
    std::unique_ptr<ROOT_TutorialTriggerEvent> trigger =
        factory ? factory->GetTutorialTriggerEventByName(triggerName) : nullptr;
    if (!trigger) {
        parser.ReportWarning("#triggerEvent", "Couldn't find trigger event instance by name - " + triggerName +
                                                  "\n Check if trigger event matches the mechanic!");
        return nullptr;
    }
    const std::string kindID = TutorialRowParser::GetTutorialKindID(row.tutorialId);
    // The mode is asked first and can so replace a shared kind of the same ID; what it does not
    // know falls back to the kinds below.
    std::shared_ptr<ROOT_Tutorial> tutorial = mode ? mode->GetTutorialInstanceByID(kindID) : nullptr;
    if (!tutorial) tutorial = GetTutorialInstanceByID(kindID);
    if (!tutorial) {
        parser.ReportError("#tutorialId", "TUTORIAL EVENT ID IS INVALID, ID - " + kindID);
        return nullptr;
    }

    const engine::Ptr<ROOT_TutorialManager> self(this);
    // The tutorial stores the handler that captures this pointer. A shared one would make the
    // tutorial own itself, and it would never be freed.
    const std::weak_ptr<ROOT_Tutorial> built = tutorial;
    const auto onActivation = [self, built](ROOT_Tutorial&) {
        ROOT_TutorialManager* manager = self.get();
        const std::shared_ptr<ROOT_Tutorial> asking = built.lock();
        if (manager && asking) manager->OnActivateTutorialEvent(asking);
    };
    ROOT_Tutorial::ObjectHandler handleAction = mode ? ForMode(mode->ObjectActionHandler()) : ObjectActionHandler();
    ROOT_Tutorial::ObjectHandler clearAction = mode ? ForMode(mode->ObjectClearHandler()) : ObjectClearHandler();
    // Taken before the move on the next line, after which trigger is null. It has to be in the
    // data before Init, which initialises the trigger.
    data.TriggerEvent = trigger.get();
    tutorial->SetTriggerEvent(std::move(trigger));
    tutorial->Init(std::move(data), onActivation, std::move(handleAction), std::move(clearAction));
    return tutorial;
}

void ROOT_TutorialManager::AddSpecificEvent(const std::string& tutorialId, std::function<void()> action) {
    // Actions for one ID pile up and run in the order they were added; an empty one is ignored,
    // since calling it later would throw.
    if (action) _specificEvents[tutorialId].push_back(std::move(action));
}

bool ROOT_TutorialManager::SpecificEventRunning() {
    const std::vector<SpecificEventsProvider>& providers = SpecificEventsProviders();
    return std::any_of(providers.begin(), providers.end(), [](const SpecificEventsProvider& provider) {
        // A provider without this function counts as not running.
        return provider.IsEventRunning && provider.IsEventRunning();
    });
}

engine::Routine ROOT_TutorialManager::RunSpecificEvent(std::string tutorialId) {
    const auto found = _specificEvents.find(tutorialId);
    if (found != _specificEvents.end()) {
        // Taken out first: an action may add further events.
        const std::vector<std::function<void()>> actions = std::move(found->second);
        // The actions run once: a later activation of the same tutorial finds none unless they are
        // added again.
        _specificEvents.erase(found);
        for (const std::function<void()>& action : actions) action();
    }
    // Waits even when this ID had no actions, so an event started elsewhere also holds the
    // activation back.
    co_await engine::WaitWhile{[] { return SpecificEventRunning(); }};
}

void ROOT_TutorialManager::CreateTutorialSpotlight() {
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_SpotLight* spotLightTemplate = nullptr;
    if (!ui || !ui->TryGetSpotlightTemplate(spotLightTemplate)) {
        // Scenes without the template still play: every use of the spotlight checks for it.
        engine::log::error("ROOT_TutorialManager: the spotlight template is missing in the UI manager");
        return;
    }
    const ROOT_CanvasesReferences* canvases = PersistentReferences::Canvases();
    engine::GameObject* parent = canvases ? canvases->SpotlightsCanvas() : nullptr;
    engine::GameObject* copy = engine::instantiate(spotLightTemplate->gameObject(), parent);
    ROOT_SpotLight* spotLight = copy ? copy->getComponent<ROOT_SpotLight>() : nullptr;
    if (!spotLight) return;
    copy->setName("TutorialSpotlight");
    // Kept hidden until a tutorial needs it.
    copy->setActive(false);
    spotLight->Init(200, true);
    // Set as the last step, so the field points only at a spotlight that was copied and
    // initialised.
    _spotLightObject = spotLight;
}

// The newest request wins: one still waiting is dropped before this one starts. With tutorials
// switched off the request ends here and leaves no prepared mark.
void ROOT_TutorialManager::OnActivateTutorialEvent(const std::shared_ptr<ROOT_Tutorial>& tutorial) {
    if (!AllowTutorials || !tutorial) return;
    StopPendingActivation();
    // Has to follow StopPendingActivation, which clears the mark of the waiting tutorial. When the
    // same tutorial asks twice, the other order would wipe the new mark and the routine would give
    // up.
    tutorial->PreparedForActivation = true;
    // Set before the routine starts, because without a delay the routine can run to its end inside
    // startRoutine and clears this itself.
    _pendingTutorial = tutorial;
    _activationRoutine = startRoutine(WaitUntilContentLoadAndActivate(tutorial, tutorial->TriggerDelay()));
}

// Holds the tutorial weakly during the delay, so waiting does not keep it alive after a reset of
// the list.
engine::Routine ROOT_TutorialManager::WaitUntilContentLoadAndActivate(std::weak_ptr<ROOT_Tutorial> tutorial,
                                                                      double delay) {
    bool allowOnlySettings = false;
    if (const std::shared_ptr<ROOT_Tutorial> starting = tutorial.lock()) {
        // The chain counts as active from the wait on, before the tutorial is on screen.
        if (starting->IsTutorialChainStart()) TutorialChainActive = true;
        allowOnlySettings = starting->CheckForTutorialAction(ROOT_Tutorial::ALLOW_ONLY_SETTINGS_BEFORE_TUTORIAL);
    }
    BlockInput(allowOnlySettings);
    // A delay of 0 skips the loop, so no frame passes. With a delay of 0.5 and unpaused frames of
    // 0.2 the timer reads 0.2, 0.4 and 0.6, and the wait ends after three rounds.
    for (double timer = 0; timer < delay;) {
        if (GamePaused()) co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    const std::shared_ptr<ROOT_Tutorial> activating = tutorial.lock();
    if (!activating || !activating->PreparedForActivation) {
        // Refreshed while waiting: nothing activates, so nothing may stay blocked or pending.
        _activationRoutine = {};
        _pendingTutorial.reset();
        FreeInput();
        co_return;
    }
    // Set before the specific events run, so a forced finish during that wait also closes this
    // tutorial. The shared pointer taken above keeps it alive meanwhile.
    _currentTutorial = activating;
    co_await RunSpecificEvent(activating->ID());
    // Cleared before Activate, since some kinds finish inside it. A follow-up request made from
    // there would otherwise take this routine for a waiting one and stop it.
    _activationRoutine = {};
    _pendingTutorial.reset();
    activating->Activate();
}

void ROOT_TutorialManager::StopPendingActivation() {
    // An activation without delay has already ended inside its own request.
    if (!_activationRoutine.isRunning()) {
        // The input is left as it is, because the block may belong to a tutorial that is already
        // active.
        _activationRoutine = {};
        return;
    }
    engine::log::info("ROOT_TutorialManager: pending tutorial activation removed");
    stopRoutine(_activationRoutine);
    _activationRoutine = {};
    // Emptied and read in one step; a tutorial that is already gone has no mark to clear.
    if (const std::shared_ptr<ROOT_Tutorial> pending = std::exchange(_pendingTutorial, {}).lock()) {
        pending->PreparedForActivation = false;
    }
    // Undoes the block the stopped routine had put up, which nothing else would lift now.
    FreeInput();
}

void ROOT_TutorialManager::OnTutorialEventFinished(ROOT_Tutorial* tutorial) {
    if (!tutorial) return;
    // Comes first, so the finished tutorial is no longer current while the profile is updated.
    TutorialClosed(tutorial);
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (tutorial->IsTutorialChainFinish()) {
        TutorialChainActive = false;
        if (profile) profile->AddSeenTutorials(_finishedTutorialsOnLevel);
        _finishedTutorialsOnLevel.clear();
    } else if (TutorialChainActive) {
        // Held back until a chain-finishing tutorial ends. If A starts a chain and B follows, both
        // IDs wait here; a level that ends before the chain does clears the list, so neither is
        // saved and the chain can start over.
        _finishedTutorialsOnLevel.push_back(tutorial->ID());
    } else if (profile) {
        profile->AddSeenTutorial(tutorial->ID());
    }
}

void ROOT_TutorialManager::TutorialClosed(const ROOT_Tutorial* tutorial) {
    // Another tutorial closing does not disturb the current one.
    if (tutorial && CurrentTutorial() == tutorial) _currentTutorial.reset();
}

// Serves both the level and the gameplay event. When both arrive, the second finds no tutorial
// left to close.
void ROOT_TutorialManager::OnLevelFinished(const std::string& /*levelID*/) { ForceFinishCurrentTutorial(); }

void ROOT_TutorialManager::ForceFinishCurrentTutorial() {
    // Stopped first, so a routine still waiting cannot activate its tutorial after the cleanup.
    StopPendingActivation();
    // The current mark is emptied before closing, so code run by CloseTutorial no longer sees this
    // tutorial as current. Closing does not save it as seen.
    if (const std::shared_ptr<ROOT_Tutorial> tutorial = std::exchange(_currentTutorial, {}).lock()) {
        engine::log::info("REMOVED TUTORIAL : " + tutorial->ID());
        tutorial->CloseTutorial();
    }
    FreeInput();
    TutorialChainActive = false;
    _finishedTutorialsOnLevel.clear();
}

void ROOT_TutorialManager::Refresh() {
    // Loops over a copy, so a refresh that leads to a change of _tutorials breaks neither the loop
    // nor the tutorial being refreshed.
    for (const std::shared_ptr<ROOT_Tutorial>& tutorial : std::vector(_tutorials)) {
        if (tutorial) tutorial->Refresh();
    }
}

std::shared_ptr<ROOT_Tutorial> ROOT_TutorialManager::GetTutorialInstanceByID(const std::string& tutorialId) {
    using Factory = std::shared_ptr<ROOT_Tutorial> (*)(const std::string&);
    // Built once, on the first call. Each entry makes a new tutorial, so rows of the same kind do
    // not share state.
    static const std::map<std::string, Factory> kinds = {
        {SHOW_ON_POPUP_TUTORIAL_ID, &MakeTutorial<ROOT_TutorialShowOnPopup>},
        {SHOW_UI_ELEMENT_ID, &MakeTutorial<TutorialShowUIElement>},
        {POINT_ON_ELEMENT_ID, &MakeTutorial<TutorialPointOnElement>},
        {POINT_ON_EXACT_ELEMENT_ID, &MakeTutorial<TutorialPointOnExactElement>},
        {MINIGAME_ID, &MakeTutorial<TutorialMinigame>},
        {SHOW_LOCATION_MARKER_ID, &MakeTutorial<TutorialLocationMarker>},
        {SHOW_SCENEOBJECT_ID, &MakeTutorial<TutorialShowSceneObject>},
        {POPUP_CLOSE_TRIGGER_ACTION_ID, &MakeTutorial<ROOT_ClosePopupTriggerAction>},
        {TUTORIAL_DUMMY_ID, &MakeTutorial<TutorialDummy>},
        {TUTORIAL_BUTTON_BLOCKER_ID, &MakeTutorial<TutorialButtonBlocker>},
        {SHOW_POPUP_TUTORIAL_ID, &MakeTutorial<ROOT_TutorialShowPopup>},
    };
    const auto found = kinds.find(tutorialId);
    // An unknown ID gives null, which BuildTutorial reports as an error for the row.
    return found == kinds.end() ? nullptr : found->second(tutorialId);
}

// Chooses how the click is caught: a button first, then a click callback, else a click anywhere.
// An object with both components is treated as a button. The hook is set even without a blocker;
// only the blocking of other input is then left out.
void ROOT_TutorialManager::HandleObjectAction(ROOT_Tutorial& tutorial, engine::GameObject* object) {
    ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    if (engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr) {
        tutorial.HookButton(*button);
        if (blocker) blocker->Show(button);
        return;
    }
    // A minigame element's button carries its click callback on its own object, so it is hooked here too.
    if (ROOT_ClickCallback* callback = object ? object->getComponent<ROOT_ClickCallback>() : nullptr) {
        callback->AddAction(ActionButtonEventType::ButtonUp, tutorial.FinishCurrentEventClickAction());
        if (blocker) blocker->Show(callback);
        return;
    }
    // Also reached with a null object, so a tutorial without a usable target can still be
    // finished.
    tutorial.FinishOnAnyClick();
    tutorial.ShowClickToContinuePopup();
}

// Tests the components in the same order as HandleObjectAction, so that what is undone is what was
// hooked there.
void ROOT_TutorialManager::HandleObjectClear(ROOT_Tutorial& tutorial, engine::GameObject* object) {
    if (engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr) {
        tutorial.UnhookButton(*button);
        return;
    }
    if (ROOT_ClickCallback* callback = object ? object->getComponent<ROOT_ClickCallback>() : nullptr) {
        callback->RemoveAction(ActionButtonEventType::ButtonUp, tutorial.FinishCurrentEventClickAction());
        return;
    }
    ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    // The counterpart of FinishOnAnyClick, which hooked the blocker's own button and not the
    // object.
    if (engine::Button* own = blocker ? blocker->Button() : nullptr) tutorial.UnhookButton(*own);
}

ROOT_Tutorial::ObjectHandler ROOT_TutorialManager::ObjectActionHandler() const {
    return BoundTo(&ROOT_TutorialManager::HandleObjectAction);
}

ROOT_Tutorial::ObjectHandler ROOT_TutorialManager::ObjectClearHandler() const {
    return BoundTo(&ROOT_TutorialManager::HandleObjectClear);
}

ROOT_Tutorial::ObjectHandler ROOT_TutorialManager::BoundTo(ObjectHandlerMethod method) const {
    // The cast is needed because the handler methods are not const while the getters are.
    // Tutorials may keep the handler longer than the manager lives; the pointer then reads null
    // and the call does nothing.
    engine::Ptr<ROOT_TutorialManager> self(const_cast<ROOT_TutorialManager*>(this));
    return [self, method](ROOT_Tutorial& tutorial, engine::GameObject* object) {
        if (ROOT_TutorialManager* manager = self.get()) (manager->*method)(tutorial, object);
    };
}

void ROOT_TutorialManager::fields(engine::Fields& f) { f("spotLightObject", _spotLightObject); }

}  // namespace Root
