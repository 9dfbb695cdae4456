/*
 * Pairs the bus's instance events with the methods that raise them and can check each pair the
 * same way, whatever arguments the event takes. Row turns an event and its raiser into an EventRow
 * whose functions hide the argument types, which lets all rows share one vector. Running a row's
 * check makes one sample per argument, subscribes two recording handlers, calls the raiser and
 * compares what the handlers got and in which order. The rows hold no bus: the caller passes one
 * in, and the check removes its own handlers from it before it returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/managers/ROOT_EventManager.h"

// Every instance event of the bus in one table, for the bus's own tests and those of the handlers that
// the top library subscribes at Init.
namespace Root::testing_support {

// The bus with its protected raiser in reach.
class TestBus : public ROOT_EventManager {
public:
    using ROOT_EventManager::OnResourceChangedId;
};

using Journal = std::vector<std::string>;

// A distinct value of each argument type, to see that a raise hands its arguments on unchanged.
template <class T>
T SampleOf() {
    // Only the branch that fits T is compiled, which is what allows returns of unrelated types in
    // one function. The tests are for exact types, so T has to come without reference or const;
    // callers pass std::decay_t of the argument type.
    if constexpr (std::is_same_v<T, std::string>) {
        return "sample";
    } else if constexpr (std::is_same_v<T, bool>) {
        // Differs from a default false, so an argument that got lost on the way is noticed.
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        // Negative, so a detour through an unsigned type that changes the value would show.
        return -7;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        // Above the largest 32-bit int, 2147483647, so it does not survive being narrowed to a
        // signed 32-bit value and back as a number that size.
        return 4000000000u;
    } else if constexpr (std::is_enum_v<T>) {
        // The cast serves any enumeration without knowing its enumerators; the value differs from
        // the zero of a default one.
        return static_cast<T>(2);
    } else if constexpr (std::is_same_v<T, ROOT_ResourceId>) {
        return ROOT_ResourceId{2};
    } else if constexpr (std::is_same_v<T, std::function<void()>>) {
        // Does nothing when called, but is not empty, and that is the one property SameValue can
        // check.
        return [] {};
    } else {
        // A type with no branch of its own, such as float, stops the build here. An event with
        // such an argument needs a new branch above before it can get a row.
        static_assert(std::is_pointer_v<T>);
        // Never dereferenced: only compared.
        alignas(std::max_align_t) static unsigned char storage[1];
        // Each pointer type T has its own static array, so repeated calls for one T return the
        // same non-null address, and a pointer replaced by null or by another address compares
        // unequal.
        return reinterpret_cast<T>(storage);
    }
}

template <class T>
bool SameValue(const T& expected, const T& actual) {
    // Two std::function objects cannot be compared with each other, only tested for being empty. A
    // callback replaced by a different non-empty one therefore passes, while a dropped one fails.
    if constexpr (std::is_same_v<T, std::function<void()>>) {
        return static_cast<bool>(expected) == static_cast<bool>(actual);
    } else {
        return expected == actual;
    }
}

template <class Expected, class Actual, size_t... I>
bool SameValues(const Expected& expected, const Actual& actual, std::index_sequence<I...>) {
    // Compares position by position and stops at the first difference. Each received argument is
    // first converted to the plain type of its sample, so reference arguments are compared by
    // value. For an event without arguments the pack is empty and the fold yields true, leaving
    // the journal as the only check.
    return (SameValue(std::get<I>(expected), std::decay_t<decltype(std::get<I>(expected))>(std::get<I>(actual))) &&
            ...);
}

// Two handlers of the event hear one raise through its raiser, first subscribed first, with the
// raiser's arguments.
template <class... Args>
void ExpectRaisesInOrder(TestBus& bus, engine::Event<Args...>& event, void (ROOT_EventManager::*raiser)(Args...)) {
    // Decaying the types makes the tuple own its values: an argument declared as const
    // std::string& is kept as a std::string, not as a reference to a temporary.
    const std::tuple<std::decay_t<Args>...> samples{SampleOf<std::decay_t<Args>>()...};
    Journal journal;
    // Builds a handler with exactly the event's parameter list. It refers to the journal and the
    // samples of this call, so it must not stay subscribed after the call ends.
    auto recorder = [&journal, &samples](const char* who) {
        return std::function<void(Args...)>([&journal, &samples, who](Args... args) {
            EXPECT_TRUE(SameValues(samples, std::forward_as_tuple(args...), std::index_sequence_for<Args...>{}))
                << who << " got other arguments";
            // Reached even when the arguments differ, since EXPECT_TRUE does not end the function;
            // wrong arguments and wrong delivery are thus reported separately.
            journal.push_back(who);
        });
    };
    engine::Subscription first = event.subscribe(recorder("first"));
    engine::Subscription second = event.subscribe(recorder("second"));
    // Unpacks the samples into the raiser's parameters; with an empty tuple the raiser is called
    // without arguments.
    std::apply([&](const auto&... values) { (bus.*raiser)(values...); }, samples);
    // The event belongs to the bus and outlives this function, so both handlers go while the
    // locals they refer to still exist. It also leaves the bus ready for the next row.
    first.reset();
    second.reset();
    // Compares the whole journal, so order and number both count. A raiser wired to another event
    // leaves it empty, and one that raises twice gives first, second, first, second.
    EXPECT_EQ(journal, (Journal{"first", "second"}));
}

// The argument types live only inside the two functions, so the row itself is a plain type for
// every event.
struct EventRow {
    const char* name;
    std::function<void(TestBus&)> expectRaisesInOrder;
    std::function<size_t(TestBus&)> count;
    size_t initHandlers;  // what Init subscribes once the top library installed its handlers
};

// Args is deduced from the event alone. std::type_identity_t keeps the raiser out of the
// deduction, so an overloaded raiser name resolves to the overload that matches the event, and a
// raiser with other parameter types does not compile.
template <class... Args>
EventRow Row(const char* name, engine::Event<Args...> ROOT_EventManager::*event,
             std::type_identity_t<void (ROOT_EventManager::*)(Args...)> raiser, size_t initHandlers = 0) {
    // The lambdas copy the member pointers, so they stay valid after Row returns and work on
    // whichever bus they are given. The name is kept as a bare pointer and must outlive the row,
    // as a string literal does.
    return {name, [event, raiser](TestBus& bus) { ExpectRaisesInOrder(bus, bus.*event, raiser); },
            [event](TestBus& bus) { return (bus.*event).count(); }, initHandlers};
}

// Every instance event of the bus with its raiser, in declaration order.
inline const std::vector<EventRow>& EventTable() {
    using B = ROOT_EventManager;
    // Both names are spelled out because one does not follow from the other: ButtonClick is raised
    // by OnButtonClicked, ReturnToPopupView by OnReturnView. A row without a last number expects
    // no handler from Init; ContentLoaded expects three. OnResourceChangedId is named through
    // TestBus, which makes it accessible, yet its pointer still has the base class's member type
    // and so fits Row like the others. A new event needs its row here, as nothing in this table
    // finds it by itself.
    static const std::vector<EventRow> rows = {
        Row("ButtonClick", &B::ButtonClick, &B::OnButtonClicked, 1),
        Row("PopupShow", &B::PopupShow, &B::OnPopupShow, 1),
        Row("PopupHide", &B::PopupHide, &B::OnPopupHide, 1),
        Row("ReturnToPopupView", &B::ReturnToPopupView, &B::OnReturnView, 1),
        Row("ConfirmationPopupSetTop", &B::ConfirmationPopupSetTop, &B::OnConfirmationPopupSetTop),
        Row("ConfirmationPopupClose", &B::ConfirmationPopupClose, &B::OnConfirmationPopupClose),
        Row("LevelGameplayClear", &B::LevelGameplayClear, &B::OnLevelGameplayClear),
        Row("LevelStateClear", &B::LevelStateClear, &B::OnLevelStateClear),
        Row("MainMenuLoaded", &B::MainMenuLoaded, &B::OnMainMenuLoaded, 1),
        Row("MapLoaded", &B::MapLoaded, &B::OnMapLoaded),
        Row("MainMapLoaded", &B::MainMapLoaded, &B::OnMainMapLoaded, 1),
        Row("CollectiblesLoaded", &B::CollectiblesLoaded, &B::OnCollectiblesLoaded),
        Row("StoryAchievementsLoaded", &B::StoryAchievementsLoaded, &B::OnStoryAchievementsLoaded),
        Row("DownloadPopupClosed", &B::DownloadPopupClosed, &B::OnDownloadPopupClosed, 1),
        Row("ConnectionChanged", &B::ConnectionChanged, &B::OnConnectionChanged),
        Row("ApplicationStarted", &B::ApplicationStarted, &B::OnApplicationStarted, 1),
        Row("ControlsUpdated", &B::ControlsUpdated, &B::OnControlsUpdated, 1),
        Row("LanguageChanged", &B::LanguageChanged, &B::OnLanguageChanged, 1),
        Row("LanguageSpritesLoaded", &B::LanguageSpritesLoaded, &B::OnLanguageSpritesLoaded, 1),
        Row("HowToPlayClicked", &B::HowToPlayClicked, &B::OnHowToPlayClicked, 1),
        Row("PlayingCutsceneIsolated", &B::PlayingCutsceneIsolated, &B::OnPlayingCutsceneIsolated, 1),
        Row("BoosterActivated", &B::BoosterActivated, &B::OnBoosterActivated, 1),
        Row("BoosterClaimed", &B::BoosterClaimed, &B::OnBoosterClaimed, 1),
        Row("ContentLoaded", &B::ContentLoaded, &B::OnContentLoaded, 3),
        Row("RefreshUI", &B::RefreshUI, &B::OnRefreshUI),
        Row("ScoreAdded", &B::ScoreAdded, &B::OnScoreAdded, 1),
        Row("IsCutsceneStandaloneReset", &B::IsCutsceneStandaloneReset, &B::OnIsCutsceneStandaloneReset),
        Row("TimelineEventStarted", &B::TimelineEventStarted, &B::OnTimelineEventStarted, 1),
        Row("AnimationStarted", &B::AnimationStarted, &B::OnAnimationStarted, 1),
        Row("AnimationEnded", &B::AnimationEnded, &B::OnAnimationEnded, 1),
        Row("AnimationMissing", &B::AnimationMissing, &B::OnAnimationMissing),
        Row("TimelineStarted", &B::TimelineStarted, &B::OnTimelineStarted, 1),
        Row("ResourceManagerInitialized", &B::ResourceManagerInitialized, &B::OnResourceManagerInitialized),
        Row("TimelineFinished", &B::TimelineFinished, &B::OnTimelineFinished, 1),
        Row("TimelineSkipped", &B::TimelineSkipped, &B::OnTimelineSkipped),
        Row("LevelStateSkipped", &B::LevelStateSkipped, &B::OnLevelStateSkipped, 1),
        Row("CutsceneWatched", &B::CutsceneWatched, &B::OnCutsceneWatched, 1),
        Row("SideObjectiveProgress", &B::SideObjectiveProgress, &B::OnSideObjectiveProgress, 1),
        Row("SideObjectiveComplete", &B::SideObjectiveComplete, &B::OnSideObjectiveComplete, 1),
        Row("TutorialEventFinished", &B::TutorialEventFinished, &B::OnTutorialEventFinished, 1),
        Row("ResourceLimitPassed", &B::ResourceLimitPassed, &B::OnResourceLimitPassed),
        Row("ResourceChangedName", &B::ResourceChangedName, &B::OnResourceChanged),
        Row("ResourceChangedId", &B::ResourceChangedId, &TestBus::OnResourceChangedId),
        Row("ResourceEarnedWithDebug", &B::ResourceEarnedWithDebug, &B::OnResourceEarnedWithDebug),
        Row("ResourceSpendWithDebug", &B::ResourceSpendWithDebug, &B::OnResourceSpendWithDebug),
        Row("ResourcesChangedWithDebug", &B::ResourcesChangedWithDebug, &B::OnResourcesChangedWithDebug),
        Row("TimeChangedWithDebug", &B::TimeChangedWithDebug, &B::OnTimeChangedWithDebug),
        Row("ResourceCountersControllerInitialised", &B::ResourceCountersControllerInitialised,
            &B::OnResourceCountersControllerInitialised),
        Row("LevelRewardsHandling", &B::LevelRewardsHandling, &B::OnLevelRewardsHandling),
        Row("LevelStarted", &B::LevelStarted, &B::OnLevelStarted, 1),
        Row("LevelRestarted", &B::LevelRestarted, &B::OnLevelRestarted, 1),
        Row("LevelKeepPlayingAfterFail", &B::LevelKeepPlayingAfterFail, &B::OnLevelKeepPlayingAfterFail, 1),
        Row("LevelFinished", &B::LevelFinished, &B::OnLevelFinished, 1),
        Row("LevelEnded", &B::LevelEnded, &B::OnLevelEnded, 1),
        Row("LevelComplete", &B::LevelComplete, &B::OnLevelComplete, 1),
        Row("LevelFailed", &B::LevelFailed, &B::OnLevelFailed, 1),
        Row("LevelsCompletedByDebug", &B::LevelsCompletedByDebug, &B::OnLevelsCompletedByDebug),
        Row("PopupOpened", &B::PopupOpened, &B::OnPopupOpened),
        Row("PopupClosed", &B::PopupClosed, &B::OnPopupClosed),
        Row("FirstInteractivePopupOpened", &B::FirstInteractivePopupOpened, &B::OnFirstInteractivePopupOpened),
        Row("LastInteractivePopupClosed", &B::LastInteractivePopupClosed, &B::OnLastInteractivePopupClosed),
        Row("BriefingPopupOpen", &B::BriefingPopupOpen, &B::OnBriefingPopupOpen),
        Row("SummaryPopupClosed", &B::SummaryPopupClosed, &B::OnSummaryPopupClosed),
        Row("GameplayStarted", &B::GameplayStarted, &B::OnGamePlayStarted, 1),
        Row("GameplayFinished", &B::GameplayFinished, &B::OnGameplayFinished, 1),
        Row("CutsceneStarted", &B::CutsceneStarted, &B::OnCutsceneStarted, 1),
        Row("CutsceneFinished", &B::CutsceneFinished, &B::OnCutsceneFinished, 1),
        Row("PathWalkerReachedTarget", &B::PathWalkerReachedTarget, &B::OnPathWalkerReachedTarget, 1),
        Row("CollectiblePurchased", &B::CollectiblePurchased, &B::OnCollectiblePurchased, 1),
        Row("CollectibleUnlocked", &B::CollectibleUnlocked, &B::OnCollectibleUnlocked, 1),
        Row("ObjectiveOpened", &B::ObjectiveOpened, &B::OnObjectiveOpen, 1),
        Row("MinigameStarted", &B::MinigameStarted, &B::OnMinigameStart, 1),
        Row("MinigameFinished", &B::MinigameFinished, &B::OnMinigameFinish, 1),
        Row("CutsceneWatchedFirstTime", &B::CutsceneWatchedFirstTime, &B::OnCutsceneWatchedFirstTime, 1),
        Row("GameCutsceneWatchedFirstTime", &B::GameCutsceneWatchedFirstTime, &B::OnCutsceneWatchedFirstTime, 1),
        Row("MenuShown", &B::MenuShown, &B::OnMenuShown, 1),
        Row("SceneTransitionEnded", &B::SceneTransitionEnded, &B::OnSceneTransitionEnded, 1),
        Row("ViewShown", &B::ViewShown, &B::OnViewShown, 1),
        Row("SubViewShown", &B::SubViewShown, &B::OnSubViewShown),
        Row("LocationMarkerStateShown", &B::LocationMarkerStateShown, &B::OnLocationMarkerStateShown, 1),
        Row("UITutorialSequenceFinished", &B::UITutorialSequenceFinished, &B::OnUITutorialSequenceFinished, 1),
        Row("TutorialFinished", &B::TutorialFinished, &B::OnTutorialFinished, 1),
        Row("NewDay", &B::NewDay, &B::OnNewDay),
        Row("UIInitialized", &B::UIInitialized, &B::OnUIInitialized),
        Row("AchievementUnlocked", &B::AchievementUnlocked, &B::OnAchievementUnlocked, 1),
        Row("StoryAchievementUnlocked", &B::StoryAchievementUnlocked, &B::OnStoryAchievementUnlocked, 1),
        Row("AchievementReset", &B::AchievementReset, &B::OnAchievementReset),
        Row("CreditsStarted", &B::CreditsStarted, &B::OnCreditsStarted, 1),
        Row("CreditsFinished", &B::CreditsFinished, &B::OnCreditsFinished, 1),
        Row("PlayerProfileSelected", &B::PlayerProfileSelected, &B::OnPlayerProfileSelected, 1),
        Row("PlayerProfileChanged", &B::PlayerProfileChanged, &B::OnPlayerProfileChanged),
        Row("SelectableMapEnabled", &B::SelectableMapEnabled, &B::OnSelectableMapEnabled, 1),
        Row("SelectableMapDisabled", &B::SelectableMapDisabled, &B::OnSelectableMapDisabled, 1),
        Row("SelectableMapActivated", &B::SelectableMapActivated, &B::OnSelectableMapActivated, 1),
        Row("SelectableMapDeactivated", &B::SelectableMapDeactivated, &B::OnSelectableMapDeactivated, 1),
        Row("TogglableEnabled", &B::TogglableEnabled, &B::OnTogglableEnabled, 1),
        Row("AutoplayTargetFound", &B::AutoplayTargetFound, &B::OnAutoplayTargetFound, 1),
        Row("TutorialClickForced", &B::TutorialClickForced, &B::OnTutorialClickForced, 1),
        Row("UserOptToWatchAd", &B::UserOptToWatchAd, &B::OnUserOptToWatchAd),
        Row("NavbarScoreAnimationEnd", &B::NavbarScoreAnimationEnd, &B::OnNavbarScoreAnimationEnd),
        Row("ScreenSizeChange", &B::ScreenSizeChange, &B::OnScreenSizeChanged),
        Row("TimeRefreshed", &B::TimeRefreshed, &B::OnTimeRefreshed),
        Row("AllEventsFinished", &B::AllEventsFinished, &B::OnAllEventsFinished),
        Row("EpisodeChanged", &B::EpisodeChanged, &B::OnEpisodeChanged),
        Row("LogOut", &B::LogOut, &B::OnLogOut),
        Row("NavigationButtonsToggled", &B::NavigationButtonsToggled, &B::OnNavigationButtonsToggled),
        Row("CurrentScreenChange", &B::CurrentScreenChange, &B::OnCurrentScreenChanged),
        Row("HiddenObjectFound", &B::HiddenObjectFound, &B::OnHiddenObjectFound, 1),
        Row("ClockFinished", &B::ClockFinished, &B::OnClockFinished),
        Row("AllPoliciesAccepted", &B::AllPoliciesAccepted, &B::OnAllPoliciesAccepted),
        Row("PrePrefsCleared", &B::PrePrefsCleared, &B::OnPrePrefsCleared),
        Row("PostPrefsCleared", &B::PostPrefsCleared, &B::OnPostPrefsCleared),
        Row("GamePaused", &B::GamePaused, &B::OnGamePaused),
        Row("NotificationAdded", &B::NotificationAdded, &B::OnNotificationAdded),
        Row("NotificationRemoved", &B::NotificationRemoved, &B::OnNotificationRemoved),
    };
    // The table is built on the first call and shared afterwards. As the function is inline, all
    // sources that include it use the same one, and references to its rows stay valid until the
    // program ends.
    return rows;
}

}  // namespace Root::testing_support
