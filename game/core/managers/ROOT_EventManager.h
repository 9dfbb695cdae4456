/*
 * Links game systems that need not know each other: a subscriber keeps the engine::Subscription it
 * gets, and a raiser forwards its arguments to the matching engine::Event. The bus remembers no
 * past raise and checks neither arguments nor order, so both are up to the raiser. Resources
 * travel by separate routes that do not trigger one another: amounts earned or spent, held in two
 * maps by name; signed changes, by name and then by id; and the debug variants. SetOwnHandlers has
 * to come before Init for the bus's own handlers to be subscribed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/ROOT_ResourceId.h"

namespace engine {
class GameObject;
class TrackEntry;
}

namespace Root {

// Subscribes to an event of a hub found at run time (the bus, a mode's hub); nothing when there is none.
template <class Hub, class... Args, class... Handler>
[[nodiscard]] engine::Subscription SubscribeIfAny(Hub* hub, engine::Event<Args...> Hub::*event, Handler&&... handler) {
    // A null hub gives an empty subscription, so the caller can store the result either way. It
    // does not wait for a hub: if one appears later, the caller has to subscribe again.
    if (!hub) return {};
    return (hub->*event).subscribe(std::forward<Handler>(handler)...);
}

// Declarations are enough because the bus only passes these pointers along and does not look
// inside them. A handler that uses the object includes its full header, which keeps the subsystems
// out of this one.
class Button;
class Collectible;
class HiddenObject;
class Menu;
class ROOT_Achievement;
class ROOT_Actor;
class ROOT_LocationMarker;
class ROOT_Minigame;
class ROOT_Objective;
class ROOT_PathTarget;
class ROOT_PathWalker;
class ROOT_Popup;
class ROOT_SubView;
class TimelinePlayer;
class ROOT_Tutorial;
class ROOT_View;
class SelectableMap;
class TimelineEvent;
// The skeletal runtime's record of one animation on one track.
using TrackEntry = engine::TrackEntry;

// The game event bus: producers announce what happened through a raiser, and every handler of that
// event runs at once, inside the raiser's call, in subscription order. A raiser catches nothing, so a
// failing handler ends the raise and reaches the raiser. Subscribers remove their own handlers.
class ROOT_EventManager : public engine::Component {
public:
    // Texts and callbacks are handed to the handlers by reference.
    using TextArg = const std::string&;
    using CallbackArg = const std::function<void()>&;
    using Language = CONSTANTS::SupportedLanguages;
    // Handlers of one resource's earned or spent amounts: (change, sourceType, source).
    using ResourceEvent = engine::Event<std::uint32_t, TextArg, TextArg>;

    // Subscribes the bus's own handlers: the event-log lines, the UI refresh and the music themes. They
    // know the types of every subsystem, so the top library installs them; nothing without them.
    void Init();
    // Installs what Init subscribes, replacing what was installed.
    using OwnHandlers = void (*)(ROOT_EventManager& bus);
    // Static, so the installer can be set before any bus exists. The pointer is shared by all
    // buses and is read when Init runs.
    static void SetOwnHandlers(OwnHandlers subscribe);
    // Keeps one of those handlers subscribed for as long as the bus lives.
    void KeepOwnHandler(engine::Subscription subscription) { _ownHandlers.push_back(std::move(subscription)); }

    // One line of the CSV event log, of type Default, Root or Gameplay.
    void LogDefaultEvent(const std::string& msg, const std::string& paramsNames,
                         const std::vector<std::string>& values);
    // Log lines are not events: no handler runs, the text goes straight to the debug manager.
    void LogRootEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values);
    void LogLevelEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values);

    // Per-resource handlers, keyed by the exact resource name. The handler is what engine::Event
    // subscribes: a target and its member function, or a function.
    template <class... Handler>
    [[nodiscard]] engine::Subscription SubscribeSpecificResourceEarned(const std::string& resource, Handler&&... handler) {
        // The first subscription for a name creates its event. A std::map does not move its
        // entries when others are added, so an event that already has handlers keeps its address.
        return _resourcesSpecificEventsEarned[resource].subscribe(std::forward<Handler>(handler)...);
    }
    // Handlers receive the amount and the source but not the resource name. For ("gems", 5,
    // "level", "L1") those subscribed under "gems" get (5, "level", "L1"), so one handler shared
    // by two resources cannot tell them apart from its arguments.
    void OnSpecificResourceEarned(const std::string& resource, std::uint32_t change, const std::string& sourceType,
                                  const std::string& source);
    // Kept apart from the earned handlers: a system that wants both directions of one resource
    // subscribes twice and holds two subscriptions.
    template <class... Handler>
    [[nodiscard]] engine::Subscription SubscribeSpecificResourceSpend(const std::string& resource, Handler&&... handler) {
        return _resourcesSpecificEventsSpend[resource].subscribe(std::forward<Handler>(handler)...);
    }
    // The amount is unsigned and the method gives the direction: spending 30 is passed as 30.
    // OnResourceChanged differs, as it would take -30 for the same spending. Neither calls the
    // other, so a raiser that wants both kinds of handler informed calls both.
    void OnSpecificResourceSpend(const std::string& resource, std::uint32_t change, const std::string& sourceType,
                                 const std::string& source);

    // The named events, each with its raiser, in declaration order.

    engine::Event<Button*> ButtonClick;
    // As with the other raisers that take a pointer, it is forwarded without a null check and the
    // bus takes no ownership.
    void OnButtonClicked(Button* btn) { ButtonClick.raise(btn); }
    engine::Event<ROOT_Popup*> PopupShow;
    void OnPopupShow(ROOT_Popup* popup) { PopupShow.raise(popup); }
    engine::Event<ROOT_Popup*> PopupHide;
    void OnPopupHide(ROOT_Popup* popup) { PopupHide.raise(popup); }
    engine::Event<ROOT_Popup*> ReturnToPopupView;
    void OnReturnView(ROOT_Popup* popup) { ReturnToPopupView.raise(popup); }
    // One list for the whole program, used without a bus.
    static inline engine::Event<> UISkinChanged;
    // Callable without an instance, and its handlers are not tied to the life of any bus: they
    // stay subscribed when a bus is destroyed, until their own subscriptions end.
    static void OnUISkinChanged() { UISkinChanged.raise(); }
    engine::Event<bool> ConfirmationPopupSetTop;
    void OnConfirmationPopupSetTop(bool setLast) { ConfirmationPopupSetTop.raise(setLast); }
    engine::Event<> ConfirmationPopupClose;
    void OnConfirmationPopupClose() { ConfirmationPopupClose.raise(); }
    engine::Event<> LevelGameplayClear;
    void OnLevelGameplayClear() { LevelGameplayClear.raise(); }
    engine::Event<> LevelStateClear;
    void OnLevelStateClear() { LevelStateClear.raise(); }
    engine::Event<> MainMenuLoaded;
    void OnMainMenuLoaded() { MainMenuLoaded.raise(); }
    engine::Event<> MapLoaded;
    // MapLoaded and MainMapLoaded are separate events: raising one does not raise the other, so a
    // handler interested in both subscribes to both.
    void OnMapLoaded() { MapLoaded.raise(); }
    engine::Event<> MainMapLoaded;
    void OnMainMapLoaded() { MainMapLoaded.raise(); }
    engine::Event<> CollectiblesLoaded;
    void OnCollectiblesLoaded() { CollectiblesLoaded.raise(); }
    engine::Event<> StoryAchievementsLoaded;
    void OnStoryAchievementsLoaded() { StoryAchievementsLoaded.raise(); }
    engine::Event<TextArg, TextArg, bool> DownloadPopupClosed;
    // Two texts stand side by side, so swapped arguments still compile: the popup type comes
    // first, then the connection type.
    void OnDownloadPopupClosed(TextArg popupType, TextArg connectionType, bool canceled) {
        DownloadPopupClosed.raise(popupType, connectionType, canceled);
    }
    engine::Event<bool> ConnectionChanged;
    // The last state is not remembered here, so two calls with true in a row run the handlers
    // twice. A handler that cares only about a real change has to compare for itself.
    void OnConnectionChanged(bool available) { ConnectionChanged.raise(available); }
    engine::Event<> ApplicationStarted;
    // Nothing is replayed: a handler that subscribes after this raise misses it. The same holds
    // for the other one-time announcements, such as ResourceManagerInitialized and UIInitialized,
    // so subscribe before they are raised.
    void OnApplicationStarted() { ApplicationStarted.raise(); }
    engine::Event<> ControlsUpdated;
    void OnControlsUpdated() { ControlsUpdated.raise(); }
    engine::Event<Language, Language> LanguageChanged;
    // Both arguments have the same type, so the order matters: the language being left first, the
    // new one second.
    void OnLanguageChanged(Language oldLanguage, Language newLanguage) {
        LanguageChanged.raise(oldLanguage, newLanguage);
    }
    engine::Event<> LanguageSpritesLoaded;
    void OnLanguageSpritesLoaded() { LanguageSpritesLoaded.raise(); }
    engine::Event<> HowToPlayClicked;
    void OnHowToPlayClicked() { HowToPlayClicked.raise(); }
    engine::Event<TextArg, TimelinePlayer*> PlayingCutsceneIsolated;
    void OnPlayingCutsceneIsolated(TextArg levelName, TimelinePlayer* timeline) {
        PlayingCutsceneIsolated.raise(levelName, timeline);
    }
    engine::Event<TextArg> BoosterActivated;
    void OnBoosterActivated(TextArg boosterName) { BoosterActivated.raise(boosterName); }
    engine::Event<TextArg, TextArg> BoosterClaimed;
    void OnBoosterClaimed(TextArg boosterName, TextArg source) { BoosterClaimed.raise(boosterName, source); }
    engine::Event<TextArg> ContentLoaded;
    // The text is a reference to the raiser's string. A handler that needs it after returning, for
    // example in a delayed callback, must copy it.
    void OnContentLoaded(TextArg levelID) { ContentLoaded.raise(levelID); }
    engine::Event<> RefreshUI;
    void OnRefreshUI() { RefreshUI.raise(); }
    engine::Event<std::uint32_t> ScoreAdded;
    // Unsigned, so a loss cannot be expressed: passing -1 would arrive as 4294967295.
    void OnScoreAdded(std::uint32_t score) { ScoreAdded.raise(score); }
    engine::Event<> IsCutsceneStandaloneReset;
    void OnIsCutsceneStandaloneReset() { IsCutsceneStandaloneReset.raise(); }
    engine::Event<TimelineEvent*> TimelineEventStarted;
    void OnTimelineEventStarted(TimelineEvent* te) { TimelineEventStarted.raise(te); }
    engine::Event<ROOT_Actor*, TrackEntry*> AnimationStarted;
    void OnAnimationStarted(ROOT_Actor* actor, TrackEntry* trackEntry) { AnimationStarted.raise(actor, trackEntry); }
    engine::Event<ROOT_Actor*, TrackEntry*> AnimationEnded;
    void OnAnimationEnded(ROOT_Actor* actor, TrackEntry* trackEntry) { AnimationEnded.raise(actor, trackEntry); }
    engine::Event<ROOT_Actor*, TextArg> AnimationMissing;
    // Carries the animation's name instead of a TrackEntry, unlike AnimationStarted and
    // AnimationEnded.
    void OnAnimationMissing(ROOT_Actor* actor, TextArg animationName) { AnimationMissing.raise(actor, animationName); }
    engine::Event<TimelinePlayer*> TimelineStarted;
    void OnTimelineStarted(TimelinePlayer* tl) { TimelineStarted.raise(tl); }
    engine::Event<> ResourceManagerInitialized;
    void OnResourceManagerInitialized() { ResourceManagerInitialized.raise(); }
    engine::Event<TimelinePlayer*, bool> TimelineFinished;
    // Does not raise TimelineSkipped, even with lastStepSkipped true. A handler that wants to hear
    // of skipping in general subscribes to both events.
    void OnTimelineFinished(TimelinePlayer* tl, bool lastStepSkipped) { TimelineFinished.raise(tl, lastStepSkipped); }
    engine::Event<TimelinePlayer*> TimelineSkipped;
    void OnTimelineSkipped(TimelinePlayer* tl) { TimelineSkipped.raise(tl); }
    engine::Event<bool, bool> LevelStateSkipped;
    // Two flags in a row that the compiler cannot tell apart: gameplay first, then whether the
    // level has cutscenes.
    void OnLevelStateSkipped(bool isGameplay, bool levelWithCutscenes) {
        LevelStateSkipped.raise(isGameplay, levelWithCutscenes);
    }
    engine::Event<TextArg, TimelinePlayer*, int, int> CutsceneWatched;
    // The two numbers are easily swapped: (level, timeline, 2, 7) reports state 2 and last step 7.
    void OnCutsceneWatched(TextArg levelName, TimelinePlayer* timeline, int state, int lastStepNumber) {
        CutsceneWatched.raise(levelName, timeline, state, lastStepNumber);
    }
    engine::Event<ROOT_Objective*, int, int> SideObjectiveProgress;
    // Progress comes before the target: 3 out of 10 is (so, 3, 10). Reaching 10 out of 10 does not
    // raise SideObjectiveComplete by itself; the raiser announces that separately.
    void OnSideObjectiveProgress(ROOT_Objective* so, int currentProgress, int targetProgress) {
        SideObjectiveProgress.raise(so, currentProgress, targetProgress);
    }
    engine::Event<ROOT_Objective*, bool> SideObjectiveComplete;
    // Also carries failures: a handler that gives something for success must test the flag, not
    // just the arrival of the event.
    void OnSideObjectiveComplete(ROOT_Objective* so, bool success) { SideObjectiveComplete.raise(so, success); }
    engine::Event<ROOT_Tutorial*> TutorialEventFinished;
    void OnTutorialEventFinished(ROOT_Tutorial* tutorial) { TutorialEventFinished.raise(tutorial); }
    engine::Event<TextArg, std::uint32_t> ResourceLimitPassed;
    void OnResourceLimitPassed(TextArg resourceName, std::uint32_t overflow) {
        ResourceLimitPassed.raise(resourceName, overflow);
    }
    // Raised with the amount added (positive) or taken (negative).
    engine::Event<TextArg, int> ResourceChangedName;
    // Raises ResourceChangedName, then ResourceChangedId when the resource has a proper id.
    void OnResourceChanged(TextArg resourceName, int value);
    // Only resources with a proper id, the premium currency so far.
    engine::Event<ROOT_ResourceId, int> ResourceChangedId;
    engine::Event<TextArg, std::uint32_t> ResourceEarnedWithDebug;
    // Reaches only the handlers of this event. Those of ResourceChangedName and the handlers per
    // resource hear nothing of it unless the raiser calls their methods too.
    void OnResourceEarnedWithDebug(TextArg resourceName, std::uint32_t change) {
        ResourceEarnedWithDebug.raise(resourceName, change);
    }
    engine::Event<TextArg, std::uint32_t> ResourceSpendWithDebug;
    void OnResourceSpendWithDebug(TextArg resourceName, std::uint32_t change) {
        ResourceSpendWithDebug.raise(resourceName, change);
    }
    engine::Event<> ResourcesChangedWithDebug;
    void OnResourcesChangedWithDebug() { ResourcesChangedWithDebug.raise(); }
    engine::Event<> TimeChangedWithDebug;
    void OnTimeChangedWithDebug() { TimeChangedWithDebug.raise(); }
    engine::Event<> ResourceCountersControllerInitialised;
    void OnResourceCountersControllerInitialised() { ResourceCountersControllerInitialised.raise(); }
    engine::Event<> LevelRewardsHandling;
    void OnLevelRewardsHandling() { LevelRewardsHandling.raise(); }
    engine::Event<TextArg> LevelStarted;
    // None of the level events raises another, and the bus does not check their sequence. Started,
    // restarted, finished, ended, complete and failed arrive in whatever order the raisers call
    // them, so a handler should not rely on an order the bus does not enforce.
    void OnLevelStarted(TextArg levelID) { LevelStarted.raise(levelID); }
    engine::Event<TextArg> LevelRestarted;
    void OnLevelRestarted(TextArg levelID) { LevelRestarted.raise(levelID); }
    engine::Event<TextArg> LevelKeepPlayingAfterFail;
    void OnLevelKeepPlayingAfterFail(TextArg levelID) { LevelKeepPlayingAfterFail.raise(levelID); }
    engine::Event<TextArg> LevelFinished;
    void OnLevelFinished(TextArg levelID) { LevelFinished.raise(levelID); }
    engine::Event<TextArg> LevelEnded;
    void OnLevelEnded(TextArg levelID) { LevelEnded.raise(levelID); }
    engine::Event<TextArg, bool> LevelComplete;
    // The bus keeps no record of completed levels, so firstComplete is as good as what the raiser
    // passes. A handler that must act once per level tests it.
    void OnLevelComplete(TextArg levelID, bool firstComplete) { LevelComplete.raise(levelID, firstComplete); }
    engine::Event<TextArg> LevelFailed;
    void OnLevelFailed(TextArg levelID) { LevelFailed.raise(levelID); }
    engine::Event<TextArg> LevelsCompletedByDebug;
    void OnLevelsCompletedByDebug(TextArg levelID) { LevelsCompletedByDebug.raise(levelID); }
    engine::Event<ROOT_Popup*> PopupOpened;
    // Distinct from PopupShow, which has its own raiser: subscribing to one does not bring calls
    // from the other.
    void OnPopupOpened(ROOT_Popup* popup) { PopupOpened.raise(popup); }
    engine::Event<ROOT_Popup*> PopupClosed;
    void OnPopupClosed(ROOT_Popup* popup) { PopupClosed.raise(popup); }
    engine::Event<ROOT_Popup*> FirstInteractivePopupOpened;
    // The bus does not count open popups. Whoever raises this decides that the popup is the first,
    // and likewise the last for LastInteractivePopupClosed.
    void OnFirstInteractivePopupOpened(ROOT_Popup* popup) { FirstInteractivePopupOpened.raise(popup); }
    engine::Event<ROOT_Popup*> LastInteractivePopupClosed;
    void OnLastInteractivePopupClosed(ROOT_Popup* popup) { LastInteractivePopupClosed.raise(popup); }
    engine::Event<TextArg> BriefingPopupOpen;
    void OnBriefingPopupOpen(TextArg levelID) { BriefingPopupOpen.raise(levelID); }
    engine::Event<> SummaryPopupClosed;
    void OnSummaryPopupClosed() { SummaryPopupClosed.raise(); }
    engine::Event<TextArg> GameplayStarted;
    // The raiser spells GamePlay with a capital P while the event does not, so a case-sensitive
    // search for one misses the other.
    void OnGamePlayStarted(TextArg levelID) { GameplayStarted.raise(levelID); }
    engine::Event<TextArg> GameplayFinished;
    void OnGameplayFinished(TextArg levelID) { GameplayFinished.raise(levelID); }
    engine::Event<TextArg> CutsceneStarted;
    void OnCutsceneStarted(TextArg contentID) { CutsceneStarted.raise(contentID); }
    engine::Event<TextArg> CutsceneFinished;
    void OnCutsceneFinished(TextArg contentID) { CutsceneFinished.raise(contentID); }
    engine::Event<ROOT_PathWalker*, ROOT_PathTarget*> PathWalkerReachedTarget;
    void OnPathWalkerReachedTarget(ROOT_PathWalker* pw, ROOT_PathTarget* pt) { PathWalkerReachedTarget.raise(pw, pt); }
    engine::Event<Collectible*, bool, TextArg> CollectiblePurchased;
    // The flag says whether all collectibles are now purchased; the bus passes it on without
    // working it out.
    void OnCollectiblePurchased(Collectible* collectible, bool allCollectiblesPurchased, TextArg locationName) {
        CollectiblePurchased.raise(collectible, allCollectiblesPurchased, locationName);
    }
    engine::Event<TextArg> CollectibleUnlocked;
    void OnCollectibleUnlocked(TextArg collectibleName) { CollectibleUnlocked.raise(collectibleName); }
    engine::Event<> ObjectiveOpened;
    void OnObjectiveOpen() { ObjectiveOpened.raise(); }
    engine::Event<ROOT_Minigame*> MinigameStarted;
    void OnMinigameStart(ROOT_Minigame* minigame) { MinigameStarted.raise(minigame); }
    engine::Event<ROOT_Minigame*> MinigameFinished;
    void OnMinigameFinish(ROOT_Minigame* minigame) { MinigameFinished.raise(minigame); }
    engine::Event<TextArg, TextArg> CutsceneWatchedFirstTime;
    // Shares its name with the overload below, and the number of arguments picks the event: ("L3",
    // "story") raises CutsceneWatchedFirstTime, while ("intro") alone raises
    // GameCutsceneWatchedFirstTime. Dropping the second argument therefore still compiles but
    // reaches other handlers.
    void OnCutsceneWatchedFirstTime(TextArg levelName, TextArg levelType) {
        CutsceneWatchedFirstTime.raise(levelName, levelType);
    }
    engine::Event<TextArg> GameCutsceneWatchedFirstTime;
    void OnCutsceneWatchedFirstTime(TextArg gameCutsceneName) { GameCutsceneWatchedFirstTime.raise(gameCutsceneName); }
    engine::Event<Menu*> MenuShown;
    void OnMenuShown(Menu* menu) { MenuShown.raise(menu); }
    engine::Event<> SceneTransitionEnded;
    void OnSceneTransitionEnded() { SceneTransitionEnded.raise(); }
    engine::Event<ROOT_View*> ViewShown;
    void OnViewShown(ROOT_View* background) { ViewShown.raise(background); }
    engine::Event<ROOT_SubView*> SubViewShown;
    void OnSubViewShown(ROOT_SubView* subView) { SubViewShown.raise(subView); }
    engine::Event<ROOT_LocationMarker*> LocationMarkerStateShown;
    void OnLocationMarkerStateShown(ROOT_LocationMarker* marker) { LocationMarkerStateShown.raise(marker); }
    engine::Event<TextArg> UITutorialSequenceFinished;
    void OnUITutorialSequenceFinished(TextArg sequenceID) { UITutorialSequenceFinished.raise(sequenceID); }
    engine::Event<bool> TutorialFinished;
    void OnTutorialFinished(bool skipped) { TutorialFinished.raise(skipped); }
    engine::Event<bool> NewDay;
    void OnNewDay(bool beenAwayMoreThanResetCap) { NewDay.raise(beenAwayMoreThanResetCap); }
    engine::Event<> UIInitialized;
    void OnUIInitialized() { UIInitialized.raise(); }
    engine::Event<ROOT_Achievement*> AchievementUnlocked;
    void OnAchievementUnlocked(ROOT_Achievement* achievement) { AchievementUnlocked.raise(achievement); }
    engine::Event<TextArg> StoryAchievementUnlocked;
    // Carries a title rather than a ROOT_Achievement and does not raise AchievementUnlocked, so
    // code that follows both kinds needs two subscriptions.
    void OnStoryAchievementUnlocked(TextArg title) { StoryAchievementUnlocked.raise(title); }
    engine::Event<ROOT_Achievement*> AchievementReset;
    void OnAchievementReset(ROOT_Achievement* achievement) { AchievementReset.raise(achievement); }
    engine::Event<bool, bool> CreditsStarted;
    void OnCreditsStarted(bool onGameEnd, bool standalone) { CreditsStarted.raise(onGameEnd, standalone); }
    engine::Event<bool> CreditsFinished;
    // Only standalone is repeated here. A handler that needs onGameEnd when the credits finish has
    // to remember it from CreditsStarted.
    void OnCreditsFinished(bool standalone) { CreditsFinished.raise(standalone); }
    engine::Event<TextArg> PlayerProfileSelected;
    void OnPlayerProfileSelected(TextArg profileName) { PlayerProfileSelected.raise(profileName); }
    engine::Event<> PlayerProfileChanged;
    // Carries no profile, so a handler has to fetch what it needs itself. PlayerProfileSelected is
    // the one that brings a name.
    void OnPlayerProfileChanged() { PlayerProfileChanged.raise(); }
    engine::Event<SelectableMap*> SelectableMapEnabled;
    void OnSelectableMapEnabled(SelectableMap* map) { SelectableMapEnabled.raise(map); }
    engine::Event<SelectableMap*> SelectableMapDisabled;
    void OnSelectableMapDisabled(SelectableMap* map) { SelectableMapDisabled.raise(map); }
    engine::Event<SelectableMap*> SelectableMapActivated;
    // Activated and deactivated form a separate pair from enabled and disabled: activating a map
    // through here does not announce it as enabled.
    void OnSelectableMapActivated(SelectableMap* map) { SelectableMapActivated.raise(map); }
    engine::Event<SelectableMap*> SelectableMapDeactivated;
    void OnSelectableMapDeactivated(SelectableMap* map) { SelectableMapDeactivated.raise(map); }
    engine::Event<engine::GameObject*> TogglableEnabled;
    void OnTogglableEnabled(engine::GameObject* obj) { TogglableEnabled.raise(obj); }
    engine::Event<engine::GameObject*> AutoplayTargetFound;
    void OnAutoplayTargetFound(engine::GameObject* target) { AutoplayTargetFound.raise(target); }
    engine::Event<engine::GameObject*> TutorialClickForced;
    void OnTutorialClickForced(engine::GameObject* target) { TutorialClickForced.raise(target); }
    engine::Event<CallbackArg, TextArg> UserOptToWatchAd;
    // The callback is passed by reference, so a handler that runs it after returning must keep a
    // copy. Each handler gets the same one: if two of them call it, it runs twice. Calling an
    // empty std::function throws std::bad_function_call, so pass a real action.
    void OnUserOptToWatchAd(CallbackArg rewardAction, TextArg description) {
        UserOptToWatchAd.raise(rewardAction, description);
    }
    engine::Event<TextArg> NavbarScoreAnimationEnd;
    void OnNavbarScoreAnimationEnd(TextArg levelId) { NavbarScoreAnimationEnd.raise(levelId); }
    engine::Event<> ScreenSizeChange;
    void OnScreenSizeChanged() { ScreenSizeChange.raise(); }
    engine::Event<> TimeRefreshed;
    void OnTimeRefreshed() { TimeRefreshed.raise(); }
    engine::Event<> AllEventsFinished;
    void OnAllEventsFinished() { AllEventsFinished.raise(); }
    engine::Event<TextArg> EpisodeChanged;
    void OnEpisodeChanged(TextArg newEpisodeId) { EpisodeChanged.raise(newEpisodeId); }
    engine::Event<CallbackArg, CallbackArg> LogOut;
    // The success callback comes first; both have the same type, so a swap compiles and would run
    // the failure path after a successful log-out. Handlers that finish later must copy the one
    // they need.
    void OnLogOut(CallbackArg onSuccess, CallbackArg onFailed) { LogOut.raise(onSuccess, onFailed); }
    engine::Event<engine::GameObject*, engine::GameObject*> NavigationButtonsToggled;
    // The previous button first, then the next one. CurrentScreenChange below has the same
    // signature but its own handlers.
    void OnNavigationButtonsToggled(engine::GameObject* prevButton, engine::GameObject* nextButton) {
        NavigationButtonsToggled.raise(prevButton, nextButton);
    }
    engine::Event<engine::GameObject*, engine::GameObject*> CurrentScreenChange;
    void OnCurrentScreenChanged(engine::GameObject* prevButton, engine::GameObject* nextButton) {
        CurrentScreenChange.raise(prevButton, nextButton);
    }
    engine::Event<HiddenObject*> HiddenObjectFound;
    void OnHiddenObjectFound(HiddenObject* ho) { HiddenObjectFound.raise(ho); }
    engine::Event<> ClockFinished;
    void OnClockFinished() { ClockFinished.raise(); }
    engine::Event<> AllPoliciesAccepted;
    void OnAllPoliciesAccepted() { AllPoliciesAccepted.raise(); }
    engine::Event<> PrePrefsCleared;
    // Only announces and clears nothing itself. For the names to hold, the code that clears the
    // preferences calls this before and OnPostPrefsCleared after.
    void OnPrePrefsCleared() { PrePrefsCleared.raise(); }
    engine::Event<> PostPrefsCleared;
    void OnPostPrefsCleared() { PostPrefsCleared.raise(); }
    engine::Event<> GamePaused;
    void OnGamePaused() { GamePaused.raise(); }
    engine::Event<TextArg> NotificationAdded;
    void OnNotificationAdded(TextArg notification) { NotificationAdded.raise(notification); }
    engine::Event<TextArg> NotificationRemoved;
    void OnNotificationRemoved(TextArg notification) { NotificationRemoved.raise(notification); }

protected:
    // Raises ResourceChangedId for a resource whose name maps to a proper id.
    virtual void TryToFireResourceChangedId(const std::string& resourceName, int value);
    // Protected, so outside callers go through OnResourceChanged, where handlers by name come
    // first. A subclass that overrides TryToFireResourceChangedId can use it to raise the event
    // for ids of its choosing.
    void OnResourceChangedId(ROOT_ResourceId id, int value) { ResourceChangedId.raise(id, value); }

private:
    using ResourceEvents = std::map<std::string, ResourceEvent>;

    // Takes the map as an argument, so earned and spent amounts share one lookup. It is const
    // because raising must not create entries.
    static void RaiseResourceEvent(const ResourceEvents& events, const std::string& resource, std::uint32_t change,
                                   const std::string& sourceType, const std::string& source);

    // Nothing erases an entry: a name once subscribed to keeps its event for the life of the bus,
    // even after its last handler has left.
    ResourceEvents _resourcesSpecificEventsEarned;
    ResourceEvents _resourcesSpecificEventsSpend;
    // Last: they end before the events they hold.
    std::vector<engine::Subscription> _ownHandlers;
};

}  // namespace Root
