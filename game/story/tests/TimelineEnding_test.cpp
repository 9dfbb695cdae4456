/*
 * Checks what remains after a timeline ends: the watch state of cutscenes, and the popup, payments
 * and events of a failed level. The cutscene fixture plays a one-row sheet to its end or skips it,
 * then reads the saved state and the first-time events. The fail fixture drives a three-block
 * timeline into its fail flows; a popup spy keeps the button data, and the tests click those
 * buttons through their onClick callbacks. Events, spends and level manager calls are collected as
 * lists of text, so the tests compare order as well as content.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/tests/tick_until.h"
#include "engine/core/time.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/data/tests/SaveTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/popups/ROOT_COMMON_PaymentPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Example {
namespace {

// A mode's level manager that writes down what the fail flows ask of it.
class LevelManagerSpy : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    // The flag is true for resuming, so a real pause arrives here as false.
    void PauseGame(bool unpause) override { calls.push_back(unpause ? "resume" : "pause"); }
    void BlockGameplay(bool block) override { calls.push_back(block ? "block" : "unblock"); }
    void BackToMainMenu() override { calls.push_back("main menu"); }

    std::vector<std::string> calls;
};

// A timeline whose keep playing costs premium currency.
class PricedTimeline : public Root::ROOT_Timeline {
public:
    // With 12 held, this price can be paid twice (12 to 7 to 2), and the 2 left do not cover a
    // third time.
    unsigned PriceToKeepPlaying() const override { return 5; }
};

}  // namespace
}  // namespace Example

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using Type = ROOT_Timeline::TimelineType;

// Sets the event name alone; all other columns keep their defaults.
TimelineSheetData Row(std::string ev) {
    TimelineSheetData row;
    row.ev = std::move(ev);
    return row;
}

// What the payment popup was opened with; it opens nothing.
class PaymentPopupSpy : public ROOT_COMMON_PaymentPopup {
public:
    using ROOT_COMMON_PaymentPopup::Open;
    void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
              const std::optional<PaymentButtonData>& confirmButtonData, const std::string& infoPanelMessage,
              const std::optional<Sprite>&, const std::map<Goal, bool>&) override {
        this->title = title;
        this->message = message;
        this->info = infoPanelMessage;
        // Both buttons are stored as copies, callbacks included, so a test can click them after
        // this call has returned and even after the timeline is gone.
        cancel.emplace(cancelButtonData);
        // Cleared first, so that an offer from an earlier opening cannot remain when this one
        // comes without a confirm button.
        confirm.reset();
        if (confirmButtonData) confirm.emplace(*confirmButtonData);
    }
    // Counts only and leaves the stored texts and buttons as they are, so they can still be read
    // after a close.
    void Close() override { ++closes; }

    std::string title;
    std::string message;
    std::string info;
    // Empty until the first Open, which is how a test can tell that no popup has come up yet.
    std::optional<PaymentButtonData> cancel;
    std::optional<PaymentButtonData> confirm;
    int closes = 0;
};

// Plays the game's own cutscenes and level cutscenes on the fixture's profile, the way the level launcher
// does: recorded as skipped from the start, then played to the end or skipped.
class CutsceneWatchTest : public testing_saves::SaveTest {
protected:
    // Watch lets the timeline run out by itself; the other two cut it short through the skip of
    // that name.
    enum class Way { Watch, SkipToBreak, SkipToEnd };

    void SetUp() override {
        SaveTest::SetUp();
        launcher = engine::GameObject::create("Launcher").addComponent<testing_services::FakeLevelLauncher>();
        // Name and type are joined with a space, so the game's own intro is recorded as "Intro
        // Intro".
        subscriptions.push_back(events->CutsceneWatchedFirstTime.subscribe(
            [this](const std::string& name, const std::string& type) { firstTimes.push_back(name + " " + type); }));
    }

    // A game cutscene of that type, or a level's cutscene for CutsceneType::None.
    void play(Type type, CutsceneType cutscene, Way way) {
        // The timeline is given a pointer to its sheet. A deque does not move its elements when it
        // grows at the end, so sheets from earlier calls stay valid.
        sheets.emplace_back("Cutscene");
        ROOT_TimelineSheet& sheet = sheets.back();
        sheet.Rows() = {Row("FADEIN")};
        sheet.SetIsGameCutscene(cutscene != CutsceneType::None);
        sheet.cutsceneType = cutscene;
        auto* timeline = engine::GameObject::create("Timeline").addComponent<ROOT_Timeline>();
        // Goes empty when the timeline is destroyed, which a raw pointer could not show. The wait
        // at the end of this method depends on it.
        const engine::Ptr<ROOT_Timeline> alive(timeline);
        timeline->type = type;
        timeline->Init(&sheet);
        // Recorded as skipped before playing, so a skipped run leaves state 1, and only a run that
        // reaches its end by playing raises it to 2.
        timeline->SetCutsceneAsWatched(true);
        timeline->Play(false);
        if (way == Way::SkipToBreak) timeline->SkipToBreak(false, false);
        // After SkipToEnd the caller has to remove the timeline, so it is destroyed here; in the
        // other two ways it has to go away by itself.
        if (way == Way::SkipToEnd) {
            timeline->SkipToEnd();
            engine::destroy(*timeline);
        }
        // Gives the timeline at most 100 ticks to disappear. A failed ASSERT leaves only this
        // helper, so the calling test still goes on to its own checks.
        ASSERT_TRUE(engine::testutil::tickUntil(loop, [&alive] { return !alive; }, 100));
    }

    testing_services::FakeLevelLauncher* launcher = nullptr;
    std::deque<ROOT_TimelineSheet> sheets;
    Texts firstTimes;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(CutsceneWatchTest, AGameCutsceneRecordsItsOwnWatchedStateWhichOnlyRises) {
    const ROOT_Slot& slot = *bootProfile().SelectedSlot();
    // The steps share one slot and build on each other, so their order matters. State 1 means
    // skipped and 2 watched. In "intro skipped again" play() first records a skip, yet the state
    // stays 2. The event comes only with the first rise to 2, and the credits change neither
    // state.
    const struct {
        const char* label;
        Type type;
        CutsceneType cutscene;
        Way way;
        int intro;
        int outro;
        Texts firstTimes;
    } steps[] = {
        {"intro skipped to its end", Type::Intro, CutsceneType::Intro, Way::SkipToEnd, 1, 0, {}},
        {"intro skipped to its break", Type::Intro, CutsceneType::Intro, Way::SkipToBreak, 1, 0, {}},
        {"intro watched", Type::Intro, CutsceneType::Intro, Way::Watch, 2, 0, {"Intro Intro"}},
        {"intro skipped again", Type::Intro, CutsceneType::Intro, Way::SkipToBreak, 2, 0, {}},
        {"intro watched again", Type::Intro, CutsceneType::Intro, Way::Watch, 2, 0, {}},
        {"credits", Type::Outro, CutsceneType::Credits, Way::Watch, 2, 0, {}},
        {"outro watched", Type::Outro, CutsceneType::Outro, Way::Watch, 2, 2, {"Outro Outro"}},
    };
    for (const auto& step : steps) {
        // Emptied before each step, so an event from an earlier one cannot pass for this step's.
        firstTimes.clear();
        play(step.type, step.cutscene, step.way);
        EXPECT_EQ(slot.isIntroWatched, step.intro) << step.label;
        EXPECT_EQ(slot.isOutroWatched, step.outro) << step.label;
        EXPECT_EQ(firstTimes, step.firstTimes) << step.label;
    }
}

TEST_F(CutsceneWatchTest, ALevelCutsceneIsRecordedInItsLevelsData) {
    ROOT_PlayerProfile& profile = bootProfile();
    const ROOT_LevelData& level = *profile.GetLevelData("1_2");
    // The launcher's level ID decides whose data is written, so it is set before the first
    // cutscene plays.
    launcher->levelID = "1_2";
    // Intro and outro announce themselves with the same text, the level ID and its level type, so
    // the two cannot be told apart by the event here.
    const std::string firstTime = "1_2 " + ROOT_PlayerProfile::GetLevelType("1_2", true);
    // These steps also run on one level in order. Gameplay comes first to show that it leaves both
    // states at 0; the intro then goes from 1 to 2 and stays there, and the outro rises without
    // touching it.
    const struct {
        const char* label;
        Type type;
        Way way;
        int intro;
        int outro;
        Texts firstTimes;
    } steps[] = {
        {"gameplay", Type::Gameplay, Way::Watch, 0, 0, {}},
        {"intro skipped", Type::Intro, Way::SkipToBreak, 1, 0, {}},
        {"intro watched", Type::Intro, Way::Watch, 2, 0, {firstTime}},
        {"intro skipped again", Type::Intro, Way::SkipToBreak, 2, 0, {}},
        {"outro watched", Type::Outro, Way::Watch, 2, 2, {firstTime}},
    };
    for (const auto& step : steps) {
        firstTimes.clear();
        play(step.type, CutsceneType::None, step.way);
        EXPECT_EQ(level.introWatched, step.intro) << step.label;
        EXPECT_EQ(level.outroWatched, step.outro) << step.label;
        EXPECT_EQ(firstTimes, step.firstTimes) << step.label;
    }
    EXPECT_EQ(profile.SelectedSlot()->isIntroWatched + profile.SelectedSlot()->isOutroWatched, 0)
        << "the game's own cutscenes are left alone";
}

// A level of three blocks failed on a timeline, with the premium currency held, the payment popup, the
// level launcher and the mode's level manager.
class TimelineFailTest : public testing_resources::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        mainManager = base->addComponent<::testing_support::MainManagerStandIn>();
        launcher = base->addComponent<testing_services::FakeLevelLauncher>();
        launcher->levelID = "1_2";
        levelManager = base->addComponent<Example::LevelManagerSpy>();
        // The connector is reached through static calls, so the level manager set here would
        // outlive the test; TearDown resets it.
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetLevelManager(levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        popup = scene.AddPopup<PaymentPopupSpy>("PaymentPopup");
        // The scene's UI is pointed at the spy, so whatever the fail flows open through it ends up
        // in popup.
        scene.ui->paymentPopup = popup;
        // Makes one handler for each event. The kind is captured by value because the parameter is
        // gone by the time the event is raised.
        auto record = [this](std::string kind) {
            return [this, kind](const std::string& levelID) { raised.push_back(kind + " " + levelID); };
        };
        subscriptions.push_back(events->LevelFinished.subscribe(record("finished")));
        subscriptions.push_back(events->LevelFailed.subscribe(record("failed")));
        subscriptions.push_back(events->LevelKeepPlayingAfterFail.subscribe(record("keeps playing")));
        subscriptions.push_back(events->SubscribeSpecificResourceSpend(
            "premium_currency", [this](uint32_t amount, const std::string& type, const std::string& source) {
                // Written as amount, type and source, for example "5 KeepPlayingAfterFail 1".
                spends.push_back(std::to_string(amount) + " " + type + " " + source);
            }));
        // Each row makes a block of its own, which gives the indices 0, 1 and 2. In block 2
        // nothing follows, so no keep playing can be offered there.
        sheet.Rows() = {Row("FADEIN"), Row("FADEIN"), Row("FADEIN")};
        timeline = engine::GameObject::create("Timeline").addComponent<Example::PricedTimeline>();
        timeline->type = Type::Gameplay;
        timeline->Init(&sheet);
    }
    void TearDown() override {
        // The time scale is global. Restoring it here rather than in the test that stops time also
        // covers a test that ends early on a failed ASSERT.
        engine::Time::setTimeScale(1);
        Mechanics::MechanicsConnector::ResetForTests();
        ResourcesTest::TearDown();
    }

    // Starts the resources with that amount of premium currency as their only entry, so a test
    // that pays calls it before the level fails.
    void holdPremium(uint32_t amount) {
        auto source = std::make_shared<ROOT_ResourcesSource>();
        source->AddResource(ROOT_ResourcesSource::ROOT_ResourcesSourceEntry("premium_currency", "Gems", amount,
                                                                            nullptr, std::nullopt));
        start(source);
    }

    testing_support::UITestScene scene;
    ::testing_support::MainManagerStandIn* mainManager = nullptr;
    testing_services::FakeLevelLauncher* launcher = nullptr;
    Example::LevelManagerSpy* levelManager = nullptr;
    PaymentPopupSpy* popup = nullptr;
    ROOT_TimelineSheet sheet{"Gameplay"};
    ROOT_Timeline* timeline = nullptr;
    Texts raised;
    Texts spends;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(TimelineFailTest, TheTimeoutPopupOffersKeepPlayingWhileABlockFollows) {
    // The block index never falls from one case to the next, because the loop below can only move
    // the timeline forward. The block decides whether there is a confirm button and which message
    // shows; the tutorial flag changes only the cancel text, from giving up to restarting.
    const struct {
        int block;
        bool tutorial;
        std::optional<std::string> confirm;
        std::string message;
        std::string cancel;
    } cases[] = {
        {0, false, "ui_play_on", "ui_keep_playing", "ui_give_up"},
        {1, true, "ui_play_on", "ui_keep_playing", "ui_restart"},
        {2, false, std::nullopt, "ui_outOfChances", "ui_give_up"},
        {2, true, std::nullopt, "ui_outOfChances", "ui_restart"},
    };
    for (const auto& c : cases) {
        while (timeline->CurrentBlockIndex() < c.block) timeline->PlayNextBlock();
        const std::string label = "block " + std::to_string(c.block) + (c.tutorial ? " of a tutorial" : "");
        if (c.tutorial) {
            timeline->FailTutorialByTimeout("1200/3000", {});
        } else {
            timeline->FailLevelByTimeout("1200/3000", {});
        }
        EXPECT_EQ(popup->title, "ui_outOfChancesHeader") << label;
        EXPECT_EQ(popup->message, c.message) << label;
        EXPECT_EQ(popup->info, "1200/3000") << label;
        ASSERT_TRUE(popup->cancel) << label;
        EXPECT_EQ(popup->cancel->message, c.cancel) << label;
        EXPECT_EQ(popup->cancel->price, 0u) << label;
        // A missing confirm button becomes an empty optional, so this one comparison checks both
        // the button's absence and its text.
        EXPECT_EQ(popup->confirm ? std::optional(popup->confirm->message) : std::nullopt, c.confirm) << label;
        if (popup->confirm) {
            // The amount comes from PricedTimeline, so the popup has to ask the timeline for its
            // price.
            EXPECT_EQ(popup->confirm->price, 5u) << label;
        }
    }
}

TEST_F(TimelineFailTest, EachKeepPlayingPaysWithItsOwnCountAndPlaysTheNextBlock) {
    holdPremium(12);
    // Each round fails the level again and clicks the new confirm button. Round one pays 5 of 12
    // and moves to block 1, round two pays 5 of 7 and moves to block 2.
    for (int bought = 1; bought <= 2; ++bought) {
        timeline->FailLevelByTimeout("0/10", {});
        ASSERT_TRUE(popup->confirm);
        popup->confirm->onClick();
        EXPECT_EQ(timeline->CurrentBlockIndex(), bought);
        EXPECT_EQ(timeline->KeepPlayingBoughtCount, static_cast<unsigned>(bought));
    }
    // The source is the running count of purchases, including the one being paid for, so it starts
    // at 1.
    EXPECT_EQ(spends, Texts({"5 KeepPlayingAfterFail 1", "5 KeepPlayingAfterFail 2"}));
    EXPECT_EQ(raised, Texts({"keeps playing 1_2", "keeps playing 1_2"}));
    EXPECT_EQ(popup->closes, 2);

    const int blockBefore = timeline->CurrentBlockIndex();
    // Called directly, because in the last block the popup would have no confirm button to click.
    timeline->KeepPlayingAfterFail();
    EXPECT_EQ(spends.size(), 2u) << "2 left is not enough";
    EXPECT_EQ(timeline->CurrentBlockIndex(), blockBefore);
    // The list was never cleared, so it also shows that the two paid rounds asked nothing of the
    // level manager. The single pause comes from the refused payment.
    EXPECT_EQ(levelManager->calls, Texts({"pause"}));
    EXPECT_EQ(popup->closes, 2) << "the popup stays open";
}

TEST_F(TimelineFailTest, GivingUpAndGoingBackToTheMenuRaiseTheLevelsEndInTheirOrder) {
    // Both ways raise the same two events but in opposite order: giving up finishes first, going
    // back to the menu fails first. They also leave by different routes, one through a map load of
    // the main manager and the other through the level manager.
    const struct {
        const char* label;
        std::function<void()> action;
        Texts raised;
        Texts levelManagerCalls;
        int mapLoads;
    } cases[] = {
        {"give up", [this] { timeline->QuitAfterFail(); }, {"finished 1_2", "failed 1_2"}, {}, 1},
        {"back to the menu", [this] { timeline->BackToMenu(nullptr); }, {"failed 1_2", "finished 1_2"},
         {"unblock", "main menu"}, 0},
    };
    for (const auto& c : cases) {
        raised.clear();
        levelManager->calls.clear();
        // The counter and both lists are reset for each case, since all cases share one fixture
        // and one timeline.
        mainManager->mapLoads = 0;
        c.action();
        EXPECT_EQ(raised, c.raised) << c.label;
        EXPECT_EQ(levelManager->calls, c.levelManagerCalls) << c.label;
        EXPECT_EQ(mainManager->mapLoads, c.mapLoads) << c.label;
    }
}

TEST_F(TimelineFailTest, AFailedSideObjectiveOffersOnlyGivingUpAfterTwoSecondsOfRealTime) {
    // With scaled time standing still, the wait can only end if it counts real time.
    engine::Time::setTimeScale(0);
    timeline->startRoutine(timeline->FailLevelByObjective("40/90", {}, true));
    // Gameplay is blocked as soon as the routine starts, before any tick.
    EXPECT_EQ(levelManager->calls, Texts({"block"}));
    loop.tick(1.5);
    EXPECT_FALSE(popup->cancel) << "not before the two seconds";
    // Brings the total to 2.5 seconds, past the two second wait, after 1.5 seconds had not been
    // enough.
    loop.tick(1);
    EXPECT_EQ(popup->title, "objectiveFailed_Header");
    EXPECT_EQ(popup->message, "objectiveFailed_Message");
    EXPECT_FALSE(popup->confirm);
    ASSERT_TRUE(popup->cancel);
    EXPECT_EQ(popup->cancel->message, "ui_give_up");
    // This button takes the way back to the menu and not the way of giving up after a timeout:
    // failed comes before finished, and gameplay is unblocked before the main menu is asked for.
    popup->cancel->onClick();
    EXPECT_EQ(raised, Texts({"failed 1_2", "finished 1_2"}));
    EXPECT_EQ(levelManager->calls, Texts({"block", "unblock", "main menu"}));
}

TEST_F(TimelineFailTest, AButtonPressedAfterItsTimelineIsGoneDoesNothing) {
    // Enough is held to pay, so an empty list of spends below cannot be explained by a lack of
    // currency.
    holdPremium(12);
    timeline->FailLevelByTimeout("0/10", {});
    ASSERT_TRUE(popup->confirm && popup->cancel);
    // The popup still holds both callbacks at this point, so they have to notice by themselves
    // that their timeline no longer exists.
    engine::destroy(*timeline);
    popup->confirm->onClick();
    popup->cancel->onClick();
    EXPECT_TRUE(spends.empty());
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(mainManager->mapLoads, 0);
}

}  // namespace
}  // namespace Root
