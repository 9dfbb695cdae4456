#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/levels/tests/LevelMachineTest.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {
namespace {

using Journal = std::vector<std::string>;
using testing_support::UITestScene;

class LevelOutcomeTest : public testing_support::LevelMachineTest {
protected:
    // A level whose gameplay ran and ended unfinished: the clear state fails it.
    void FailAfterGameplay(const std::string& level = "3_2") {
        Load(level);
        launcher->PrepareData();
        launcher->OnTransition();
        Tick(2);
    }
    void ForgetSoFar() {
        journal.clear();
        main->calls.clear();
        levelManager->calls.clear();
    }
    ROOT_ConfirmationPopup& Popup() const { return *uiScene->ui->confirmationPopup; }
    static ButtonSkinType SkinOf(const engine::Ptr<engine::Button>& button) {
        const SkinableButton* skinable = button ? button->getComponent<SkinableButton>() : nullptr;
        return skinable ? skinable->skinType : ButtonSkinType::none;
    }
};

TEST_F(LevelOutcomeTest, AFailedLevelAsksToRetryOrGiveUp) {
    FailAfterGameplay();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(UITestScene::TextOf(Popup().titleText), "ui_level_failed");
    EXPECT_EQ(UITestScene::TextOf(Popup().descriptionText), "ui_try_again");
    EXPECT_EQ(UITestScene::TextOf(Popup().okText), "ui_retry");
    EXPECT_EQ(UITestScene::TextOf(Popup().cancelText), "ui_give_up");
    EXPECT_EQ(SkinOf(Popup().confirmButton), ButtonSkinType::confirmation);
    EXPECT_EQ(SkinOf(Popup().declineButton), ButtonSkinType::cancel);
    EXPECT_EQ(Top(), "Clear");
}

TEST_F(LevelOutcomeTest, WithAutoplayAFailedLevelIsLoggedAndCompletedWithoutPrompt) {
    auto* autoplay = engine::GameObject::create("Autoplay").addComponent<ROOT_Autoplay>();
    autoplay->ToggleAutoplay();
    levelManager->score = 42;
    CONSTANTS::SetIF_DEBUG_MODE(true);
    engine::LogCapture log;
    FailAfterGameplay();
    EXPECT_TRUE(log.contains("<color=orange>Autoplay: </color>Finish mission with status - fail, score: 42"));
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Calls("CompleteLevel 3_2 forced"), 1) << "the autoplay's gameplay counts as completed";
    EXPECT_EQ(Count("LevelEnded 3_2"), 1);
    EXPECT_EQ(Top(), "none") << "moved on: the level left";
}

TEST_F(LevelOutcomeTest, TryAgainReplaysTheContentOrTheDebugLevel) {
    for (const bool debugLevel : {false, true}) {
        SCOPED_TRACE(debugLevel ? "debug level" : "story level");
        IMainManagerServices::DebugData().Level = debugLevel ? "3_2" : "";
        FailAfterGameplay();
        ForgetSoFar();
        launcher->OnTryAgain();
        EXPECT_EQ(journal, Journal{"LevelEnded 3_2"});
        EXPECT_EQ(main->calls, Journal{debugLevel ? "ReplayDebugLevel" : "ReplayContent"});
        launcher->Cleanup();
    }
}

TEST_F(LevelOutcomeTest, GivingUpLeavesForTheMapExceptInADebugLevel) {
    struct Case {
        std::string name;
        bool debugLevel;
        bool standalone;
        Journal events;
        Journal mainCalls;
        Journal levelManagerCalls;
    };
    const Case cases[] = {
        {"story level", false, false,
         {"LevelEnded 3_2", "LevelFailed 3_2", "LevelFinished 3_2", "LevelFinished 3_2"}, {"LoadMap"},
         {"OnLevelFailed", "Clear"}},
        {"standalone", false, true, {"LevelEnded 3_2", "LevelFailed 3_2", "LevelFinished 3_2"}, {"LoadMap"},
         {"OnLevelFailed", "Clear"}},
        {"debug level", true, false, {"LevelEnded 3_2"}, {"OnTransition"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IMainManagerServices::DebugData().Level = c.debugLevel ? "3_2" : "";
        launcher->SetIsCutsceneStandalone(c.standalone);
        FailAfterGameplay();
        ForgetSoFar();
        launcher->OnGiveUp();
        // The second LevelFinished of a story level comes from its clear state, which the clean-up leaves.
        EXPECT_EQ(journal, c.events);
        EXPECT_EQ(main->calls, c.mainCalls);
        EXPECT_EQ(levelManager->calls, c.levelManagerCalls);
        EXPECT_EQ(Top() == "none", !c.debugLevel) << "only a story level is cleaned up";
        launcher->Cleanup();
    }
}

TEST_F(LevelOutcomeTest, ACompletedLevelShowsItsRewardsOrMovesOnAtOnceAndCountsOnce) {
    for (const bool withRewards : {false, true}) {
        SCOPED_TRACE(withRewards ? "rewards" : "no rewards");
        levelManager->rewards = withRewards ? std::make_shared<LevelRewardData>() : nullptr;
        levelManager->completed = true;
        Load("3_2");
        journal.clear();
        levelManager->calls.clear();
        launcher->PrepareData();
        launcher->OnTransition();
        Tick(2);
        EXPECT_EQ(Calls("CompleteLevel 3_2"), 1);
        EXPECT_EQ(Calls("CollectRewards"), 1);
        EXPECT_EQ(Count("LevelEnded 3_2"), 1);
        EXPECT_EQ(Count("LevelFinished 3_2"), 1);
        EXPECT_EQ(Top(), "none");
    }
}

TEST_F(LevelOutcomeTest, OnlyAMysteryLocationLevelIsCompletedByForce) {
    for (const std::string type : {"E", "ML"}) {
        profile->Add("3_2", type);
        Load("3_2");
        levelManager->calls.clear();
        launcher->DoGameplayComplete();
        EXPECT_EQ(levelManager->calls,
                  (Journal{"SkipGameplay", type == "ML" ? "CompleteLevel 3_2 forced" : "CompleteLevel 3_2"}));
        EXPECT_TRUE(launcher->GameplayStarted());
    }
}

TEST_F(LevelOutcomeTest, AMysteryLocationLevelWithoutModeCompletesAndLeaves) {
    main->mysteryLevel = "3_2";
    Load("3_2", false);
    launcher->PrepareData();
    EXPECT_EQ(profile->updated, Journal{"3_2"});
    EXPECT_EQ(journal, (Journal{"LevelEnded 3_2", "LevelFinished 3_2"}));
    EXPECT_EQ(Top(), "none");
}

TEST_F(LevelOutcomeTest, SkippingWithoutTimelineMovesOnOnlyWithAValidOutro) {
    for (const std::string level : {"3_2", "1_1"}) {
        SCOPED_TRACE(level);
        Load(level);
        launcher->SetSkipIntro(true);
        launcher->PrepareData();
        ASSERT_EQ(Top(), "Gameplay");
        ASSERT_EQ(launcher->CurrentTimeline(), nullptr);
        launcher->SkipCurrentTimeline(true, false);
        EXPECT_EQ(Top(), level == "1_1" ? "Outro" : "Gameplay");
        launcher->Cleanup();
    }
}

TEST_F(LevelOutcomeTest, SkippingAPlayingTimelineRaisesItsSkipAndEndsIt) {
    Load("1_1");
    launcher->PrepareData();
    ASSERT_EQ(Top(), "Intro");
    TimelinePlayer* intro = launcher->CurrentTimeline();
    ASSERT_NE(intro, nullptr);
    std::vector<TimelinePlayer*> skipped;
    const engine::Subscription timelineSkipped = events->TimelineSkipped.subscribe([&](TimelinePlayer* timeline) { skipped.push_back(timeline); });
    launcher->SkipCurrentTimeline(true, false);
    EXPECT_EQ(skipped, std::vector<TimelinePlayer*>{intro});
    EXPECT_EQ(Top(), "Gameplay") << "the skipped intro finished";
}

TEST_F(LevelOutcomeTest, SkippingToTheOutroWithoutIntroLogsAndStillSkipsTheGameplay) {
    Load("3_2");
    engine::LogCapture log;
    launcher->SkipToOutro(false);
    EXPECT_TRUE(log.contains("There is no Intro for this level!"));
    EXPECT_EQ(levelManager->calls, Journal{"SkipGameplay"});
    EXPECT_FALSE(launcher->GameplayStarted());
}

TEST_F(LevelOutcomeTest, RestartIsFlaggedOnlyWhileTheModeRestarts) {
    bool restartingDuring = false;
    levelManager->onCall = [&](const std::string& call) {
        if (call == "Restart") restartingDuring = launcher->IsRestarting();
    };
    launcher->Restart();
    EXPECT_TRUE(restartingDuring);
    EXPECT_FALSE(launcher->IsRestarting());
}

TEST_F(LevelOutcomeTest, CleanupForgetsSheetsForcedOutroAndModeAndTheMachinesSkips) {
    Load("1_1");
    launcher->SetSkipGameplay(true);
    launcher->ForceOutro();
    launcher->Cleanup();
    EXPECT_EQ(launcher->IntroSheet(), nullptr);
    EXPECT_FALSE(launcher->ShouldPlayOutro());
    EXPECT_FALSE(Mechanics::MechanicsConnector::IsMechanicConnected());
    EXPECT_TRUE(launcher->SkipGameplay()) << "no machine: the skips a debug start set stay";

    Load("1_1");
    launcher->SetSkipGameplay(true);
    launcher->PrepareData();
    launcher->Cleanup();
    EXPECT_FALSE(launcher->SkipGameplay()) << "a level machine's end takes its skips";
}

}  // namespace
}  // namespace Root
