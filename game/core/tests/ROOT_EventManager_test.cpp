#include "game/core/ROOT_EventManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/CONSTANTS.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_ResourcesIds.h"

namespace Root {
namespace {

// The bus with its protected raiser in reach.
class TestBus : public ROOT_EventManager {
public:
    using ROOT_EventManager::OnResourceChangedId;
};

using Journal = std::vector<std::string>;

// A distinct value of each argument type, to see that a raise hands its arguments on unchanged.
template <class T>
T SampleOf() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "sample";
    } else if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return -7;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return 4000000000u;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(2);
    } else if constexpr (std::is_same_v<T, ROOT_ResourceId>) {
        return ROOT_ResourcesIds::Premium;
    } else if constexpr (std::is_same_v<T, std::function<void()>>) {
        return [] {};
    } else {
        static_assert(std::is_pointer_v<T>);
        // Never dereferenced: only compared.
        alignas(std::max_align_t) static unsigned char storage[1];
        return reinterpret_cast<T>(storage);
    }
}

template <class T>
bool SameValue(const T& expected, const T& actual) {
    if constexpr (std::is_same_v<T, std::function<void()>>) {
        return static_cast<bool>(expected) == static_cast<bool>(actual);
    } else {
        return expected == actual;
    }
}

template <class Expected, class Actual, size_t... I>
bool SameValues(const Expected& expected, const Actual& actual, std::index_sequence<I...>) {
    return (SameValue(std::get<I>(expected), std::decay_t<decltype(std::get<I>(expected))>(std::get<I>(actual))) &&
            ...);
}

// Two handlers of the event hear one raise through its raiser, first subscribed first, with the
// raiser's arguments.
template <class... Args>
void ExpectRaisesInOrder(TestBus& bus, engine::Event<Args...>& event, void (ROOT_EventManager::*raiser)(Args...)) {
    const std::tuple<std::decay_t<Args>...> samples{SampleOf<std::decay_t<Args>>()...};
    Journal journal;
    auto recorder = [&journal, &samples](const char* who) {
        return std::function<void(Args...)>([&journal, &samples, who](Args... args) {
            EXPECT_TRUE(SameValues(samples, std::forward_as_tuple(args...), std::index_sequence_for<Args...>{}))
                << who << " got other arguments";
            journal.push_back(who);
        });
    };
    const auto first = event.subscribe(recorder("first"));
    const auto second = event.subscribe(recorder("second"));
    std::apply([&](const auto&... values) { (bus.*raiser)(values...); }, samples);
    event.unsubscribe(first);
    event.unsubscribe(second);
    EXPECT_EQ(journal, (Journal{"first", "second"}));
}

struct EventRow {
    const char* name;
    std::function<void(TestBus&)> expectRaisesInOrder;
    std::function<size_t(TestBus&)> count;
    size_t initHandlers;  // what Init subscribes
};

template <class... Args>
EventRow Row(const char* name, engine::Event<Args...> ROOT_EventManager::*event,
             std::type_identity_t<void (ROOT_EventManager::*)(Args...)> raiser, size_t initHandlers = 0) {
    return {name, [event, raiser](TestBus& bus) { ExpectRaisesInOrder(bus, bus.*event, raiser); },
            [event](TestBus& bus) { return (bus.*event).count(); }, initHandlers};
}

using B = ROOT_EventManager;

// Every instance event of the bus with its raiser, in declaration order.
const std::vector<EventRow>& EventTable() {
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
        Row("MinigameFinished", &B::MinigameFinished, &B::OnMinigameFinish),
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
    return rows;
}

class EventManagerTest : public testing::Test {
protected:
    void SetUp() override { Managers::ResetForTests(); }
    void TearDown() override {
        ROOT_EventManager::UISkinChanged.clear();
        Managers::ResetForTests();
    }

    engine::Loop loop;
    TestBus& bus = *engine::GameObject::create("EventManager").addComponent<TestBus>();
    Journal journal;

    // A handler that notes its name.
    std::function<void(const std::string&)> note(std::string name) {
        return [this, name](const std::string&) { journal.push_back(name); };
    }
};

TEST_F(EventManagerTest, EveryEventReachesItsHandlersInSubscriptionOrderWithTheRaisersArguments) {
    EXPECT_EQ(EventTable().size(), 115u);  // and the class-level UISkinChanged
    for (const EventRow& row : EventTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.count(bus), 0u);
        row.expectRaisesInOrder(bus);
    }
}

TEST_F(EventManagerTest, InitSubscribesTheBussOwnSixtySixHandlers) {
    bus.Init();
    size_t total = 0;
    for (const EventRow& row : EventTable()) {
        EXPECT_EQ(row.count(bus), row.initHandlers) << row.name;
        total += row.count(bus);
    }
    EXPECT_EQ(total, 66u);
    EXPECT_EQ(ROOT_EventManager::UISkinChanged.count(), 0u);
}

TEST_F(EventManagerTest, HandlersSubscribedAfterInitRunAfterTheBussOwn) {
    bus.Init();
    bus.RefreshUI.subscribe([this] { journal.push_back("refresh"); });
    bus.ContentLoaded.subscribe(note("later"));
    bus.OnContentLoaded("");
    EXPECT_EQ(journal, (Journal{"refresh", "later"}));
}

TEST_F(EventManagerTest, ClassLevelSkinEventNeedsNoBus) {
    const auto token = ROOT_EventManager::UISkinChanged.subscribe([this] { journal.push_back("skin"); });
    ROOT_EventManager::OnUISkinChanged();
    ROOT_EventManager::UISkinChanged.unsubscribe(token);
    ROOT_EventManager::OnUISkinChanged();
    EXPECT_EQ(journal, (Journal{"skin"}));
}

struct Listener {
    Journal* journal;
    void First(const std::string&) { journal->push_back("first"); }
    void Second(const std::string&) { journal->push_back("second"); }
};

TEST_F(EventManagerTest, SameHandlerTwiceRunsTwiceAndOneUnsubscribeRemovesTheLaterOne) {
    Listener listener{&journal};
    bus.LevelStarted.subscribe(&listener, &Listener::First);
    bus.LevelStarted.subscribe(&listener, &Listener::Second);
    bus.LevelStarted.subscribe(&listener, &Listener::First);
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"first", "second", "first"}));

    journal.clear();
    bus.LevelStarted.unsubscribe(&listener, &Listener::First);
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"first", "second"}));
}

TEST_F(EventManagerTest, UnsubscribingTheOnlyHandlerLeavesNone) {
    const auto token = bus.LevelStarted.subscribe(note("only"));
    bus.LevelStarted.unsubscribe(token);
    EXPECT_EQ(bus.LevelStarted.count(), 0u);
    bus.OnLevelStarted("1_1");
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, UnsubscribingAHandlerThatIsNotSubscribedChangesAndReportsNothing) {
    Listener listener{&journal};
    bus.LevelStarted.subscribe(&listener, &Listener::First);
    engine::LogCapture capture;
    bus.LevelStarted.unsubscribe(&listener, &Listener::Second);
    bus.LevelStarted.unsubscribe(engine::EventToken{12345});
    EXPECT_TRUE(capture.lines().empty());
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"first"}));
}

TEST_F(EventManagerTest, HandlerSubscribedDuringARaiseRunsFromTheNextRaise) {
    bool subscribed = false;
    bus.LevelStarted.subscribe([&](const std::string&) {
        journal.push_back("outer");
        if (subscribed) return;
        subscribed = true;
        bus.LevelStarted.subscribe(note("added"));
    });
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"outer"}));
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"outer", "outer", "added"}));
}

TEST_F(EventManagerTest, HandlersUnsubscribedDuringARaiseStillRunInThatRaiseOnly) {
    engine::EventToken self;
    engine::EventToken later;
    self = bus.LevelStarted.subscribe([&](const std::string&) {
        journal.push_back("self");
        bus.LevelStarted.unsubscribe(self);
        bus.LevelStarted.unsubscribe(later);
    });
    later = bus.LevelStarted.subscribe(note("later"));
    bus.OnLevelStarted("1_1");
    bus.OnLevelStarted("1_1");
    EXPECT_EQ(journal, (Journal{"self", "later"}));
    EXPECT_EQ(bus.LevelStarted.count(), 0u);
}

TEST_F(EventManagerTest, FailingHandlerEndsTheRaiseAndReachesTheRaiser) {
    bus.LevelStarted.subscribe(note("before"));
    bus.LevelStarted.subscribe([](const std::string&) { throw std::runtime_error("handler failed"); });
    bus.LevelStarted.subscribe(note("after"));
    EXPECT_THROW(bus.OnLevelStarted("1_1"), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"before"}));
}

TEST_F(EventManagerTest, ResourceChangeRaisesTheIdEventForThePremiumCurrencyOnly) {
    struct Case {
        std::string resource;
        bool idRaised;
    };
    const std::vector<Case> cases = {
        {"premium_currency", true},
        {"Premium_Currency", false},
        {"coins", false},
        {"", false},
    };
    std::vector<std::pair<std::string, int>> names;
    std::vector<std::pair<std::uint64_t, int>> ids;
    bus.ResourceChangedId.subscribe([&](ROOT_ResourceId id, int value) { ids.emplace_back(id, value); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        ids.clear();
        bus.OnResourceChanged(c.resource, -40);
        const auto expected = c.idRaised ? std::vector<std::pair<std::uint64_t, int>>{{2, -40}}
                                         : std::vector<std::pair<std::uint64_t, int>>{};
        EXPECT_EQ(ids, expected);
    }

    // With a name handler too, it hears the change first.
    const auto token = bus.ResourceChangedName.subscribe([&](const std::string& name, int value) {
        names.emplace_back(name, value);
        EXPECT_TRUE(ids.empty());
    });
    ids.clear();
    bus.OnResourceChanged("premium_currency", 15);
    bus.ResourceChangedName.unsubscribe(token);
    EXPECT_EQ(names, (std::vector<std::pair<std::string, int>>{{"premium_currency", 15}}));
    EXPECT_EQ(ids, (std::vector<std::pair<std::uint64_t, int>>{{2, 15}}));
}

using ResourceHandler = std::function<void(std::uint32_t, const std::string&, const std::string&)>;

// The earned and the spent subscriptions, each on its own map.
struct ResourceKind {
    const char* name;
    std::function<engine::EventToken(ROOT_EventManager&, const std::string&, ResourceHandler)> subscribe;
    std::function<void(ROOT_EventManager&, const std::string&, engine::EventToken)> unsubscribe;
    std::function<void(ROOT_EventManager&, const std::string&, std::uint32_t)> raise;
    std::function<void(ROOT_EventManager&, const std::string&, std::uint32_t)> raiseOther;
};

const std::vector<ResourceKind>& ResourceKinds() {
    static const std::vector<ResourceKind> kinds = {
        {"earned",
         [](ROOT_EventManager& bus, const std::string& resource, ResourceHandler handler) {
             return bus.SubscribeSpecificResourceEarned(resource, std::move(handler));
         },
         [](ROOT_EventManager& bus, const std::string& resource, engine::EventToken token) {
             bus.UnsubscribeSpecificResourceEarned(resource, token);
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceEarned(resource, change, "reward", "level 1_1");
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceSpend(resource, change, "reward", "level 1_1");
         }},
        {"spent",
         [](ROOT_EventManager& bus, const std::string& resource, ResourceHandler handler) {
             return bus.SubscribeSpecificResourceSpend(resource, std::move(handler));
         },
         [](ROOT_EventManager& bus, const std::string& resource, engine::EventToken token) {
             bus.UnsubscribeSpecificResourceSpend(resource, token);
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceSpend(resource, change, "reward", "level 1_1");
         },
         [](ROOT_EventManager& bus, const std::string& resource, std::uint32_t change) {
             bus.OnSpecificResourceEarned(resource, change, "reward", "level 1_1");
         }},
    };
    return kinds;
}

class ResourceSubscriptionTest : public EventManagerTest {
protected:
    using Heard = std::vector<std::tuple<std::string, std::uint32_t, std::string, std::string>>;

    // A bus of its own for each kind, so the kinds' subscriptions cannot meet.
    static ROOT_EventManager& NewBus() {
        return *engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
    }

    engine::EventToken listen(ROOT_EventManager& on, const ResourceKind& kind, const std::string& resource,
                              std::string who) {
        return kind.subscribe(
            on, resource, [this, who](std::uint32_t change, const std::string& sourceType, const std::string& source) {
                heard.emplace_back(who, change, sourceType, source);
            });
    }

    Heard heard;
};

TEST_F(ResourceSubscriptionTest, HandlersHearOnlyTheirResourceExactlyAsNamed) {
    for (const ResourceKind& kind : ResourceKinds()) {
        SCOPED_TRACE(kind.name);
        ROOT_EventManager& on = NewBus();
        heard.clear();
        listen(on, kind, "premium_currency", "first");
        listen(on, kind, "premium_currency", "second");
        listen(on, kind, "Premium_Currency", "other case");
        kind.raise(on, "premium_currency", 4000000000u);
        kind.raise(on, "coins", 3);
        kind.raiseOther(on, "premium_currency", 5);
        EXPECT_EQ(heard, (Heard{{"first", 4000000000u, "reward", "level 1_1"},
                                {"second", 4000000000u, "reward", "level 1_1"}}));
    }
}

TEST_F(ResourceSubscriptionTest, UnsubscribingTheLastHandlerKeepsTheResourceForNewSubscriptions) {
    for (const ResourceKind& kind : ResourceKinds()) {
        SCOPED_TRACE(kind.name);
        ROOT_EventManager& on = NewBus();
        heard.clear();
        const auto token = listen(on, kind, "coins", "old");
        kind.unsubscribe(on, "coins", token);
        kind.raise(on, "coins", 1);
        EXPECT_TRUE(heard.empty());

        engine::LogCapture capture;
        listen(on, kind, "coins", "new");
        kind.raise(on, "coins", 2);
        EXPECT_EQ(heard, (Heard{{"new", 2, "reward", "level 1_1"}}));
        EXPECT_TRUE(capture.lines().empty());
    }
}

TEST_F(ResourceSubscriptionTest, UnsubscribingAResourceNeverSubscribedReportsAnError) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    for (const ResourceKind& kind : ResourceKinds()) {
        SCOPED_TRACE(kind.name);
        ROOT_EventManager& on = NewBus();
        heard.clear();
        listen(on, kind, "coins", "coins");
        engine::LogCapture capture;
        kind.unsubscribe(on, "gems", engine::EventToken{1});
        EXPECT_TRUE(capture.contains("Resource event: gems events list was not found. Event not unsubscribed."));
        EXPECT_EQ(capture.count(engine::LogLevel::Error), 1u);
        kind.raise(on, "coins", 1);
        EXPECT_EQ(heard.size(), 1u);
    }
    CONSTANTS::ResetForTests();
}

TEST_F(ResourceSubscriptionTest, MemberHandlersSubscribeAndUnsubscribeToo) {
    struct Counter {
        std::uint32_t total = 0;
        void Add(std::uint32_t change, const std::string&, const std::string&) { total += change; }
    } counter;
    bus.SubscribeSpecificResourceEarned("premium_currency", &counter, &Counter::Add);
    bus.OnSpecificResourceEarned("premium_currency", 5, "shop", "");
    bus.UnsubscribeSpecificResourceEarned("premium_currency", &counter, &Counter::Add);
    bus.OnSpecificResourceEarned("premium_currency", 7, "shop", "");
    EXPECT_EQ(counter.total, 5u);
}

}  // namespace
}  // namespace Root
