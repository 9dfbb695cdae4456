#include "game/levels/launcher/LevelStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/levels/tests/LevelMachineTest.h"

namespace Root {
namespace {

using Journal = std::vector<std::string>;

class LevelStatesTest : public testing_support::LevelMachineTest {
protected:
    // Builds the machine, then moves it on as finished timelines and the mode's gameplay end would,
    // noting the level state after each step until the machine is gone or stays in its clear state.
    Journal Walk() {
        Journal path;
        launcher->PrepareData();
        for (int step = 0; step < 6; ++step) {
            Tick(2);
            path.push_back(Top());
            if (path.back() == "none" || path.back() == "Clear") break;
            launcher->OnTransition();
        }
        return path;
    }
};

TEST_F(LevelStatesTest, WithoutIntroAndOutroAGameplayRunsBetweenInitAndClear) {
    Load("3_2");
    levelManager->completed = true;
    engine::LogCapture log;
    launcher->PrepareData();
    EXPECT_TRUE(log.contains("There is no Intro for this level!"));
    EXPECT_EQ(Top(), "Gameplay");
    EXPECT_TRUE(launcher->IsPlayingGameplay());
    launcher->OnTransition();  // the mode's gameplay ended
    Tick(2);

    EXPECT_EQ(journal, (Journal{"LevelStarted 3_2", "GameplayStarted 3_2", "GameplayFinished 3_2", "LevelGameplayClear",
                                "LevelEnded 3_2", "LevelFinished 3_2"}));
    EXPECT_EQ(Calls("StartGameplay"), 1);
    EXPECT_EQ(Calls("CompleteLevel 3_2"), 1);
    EXPECT_EQ(Calls("CollectRewards"), 1);
    EXPECT_EQ(main->calls, Journal{"OnTransition"});
    EXPECT_EQ(Top(), "none") << "the completed level left";
    EXPECT_FALSE(launcher->SkipIntro()) << "the skips go with the machine";
    EXPECT_FALSE(launcher->SkipOutro());
}

TEST_F(LevelStatesTest, EachPhaseIsPlayedSkippedOrLeftOutByItsFlagsSheetsModeAndResult) {
    struct Case {
        std::string content;
        bool skipIntro, skipGameplay, skipOutro, connected, sheetValid, completed, forced;
        Journal path;
    };
    const Case cases[] = {
        {"1_1", false, false, false, true, true, true, false, {"Intro", "Gameplay", "Outro", "none"}},
        {"1_1", false, false, false, true, true, false, false, {"Intro", "Gameplay", "Clear"}},  // failed: no outro
        {"1_1", false, false, false, true, true, false, true, {"Intro", "Gameplay", "Outro", "Clear"}},
        {"1_1", true, false, false, true, true, true, false, {"Gameplay", "Outro", "none"}},
        {"1_1", false, true, false, true, true, true, false, {"Intro", "Outro", "Clear"}},
        {"1_1", false, false, true, true, true, true, false, {"Intro", "Gameplay", "none"}},
        {"1_1", true, true, false, true, true, true, false, {"Outro", "none"}},  // completed by the skip
        {"1_1", true, false, false, true, false, true, false, {"Outro", "none"}},
        {"1_1", false, false, false, false, true, true, false, {"Intro", "Clear"}},  // no mode: not completed
        {"3_2", false, false, false, true, true, true, false, {"Gameplay", "none"}},
        {"3_2", false, false, false, false, true, true, false, {"Clear"}},
        {"Outro", false, false, false, false, true, true, false, {"Intro", "none"}},  // a game cutscene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content + " skips " + std::to_string(c.skipIntro) + std::to_string(c.skipGameplay) +
                     std::to_string(c.skipOutro) + " mode " + std::to_string(c.connected) + " sheet " +
                     std::to_string(c.sheetValid) + " completed " + std::to_string(c.completed) + " forced " +
                     std::to_string(c.forced));
        launcher->Cleanup();
        Load(c.content, c.connected);
        launcher->SetSkipIntro(c.skipIntro || launcher->SkipIntro());
        launcher->SetSkipGameplay(c.skipGameplay);
        launcher->SetSkipOutro(c.skipOutro || launcher->SkipOutro());
        if (c.forced) launcher->ForceOutro();
        levelManager->sheetValid = c.sheetValid;
        levelManager->completed = c.completed;
        EXPECT_EQ(Walk(), c.path);
    }
}

TEST_F(LevelStatesTest, ACutsceneAndAGameplayEachRaiseTheirStartAndNoOtherPhaseDoes) {
    Load("1_1");
    levelManager->completed = true;
    Walk();
    EXPECT_EQ(Count("CutsceneStarted 1_1"), 2) << "intro and outro";
    EXPECT_EQ(Count("GameplayStarted 1_1"), 1);
    EXPECT_EQ(Count("CutsceneSkipped") + Count("GameplaySkipped"), 0);
    EXPECT_EQ(Calls("CompleteLevel 1_1"), 1);
    EXPECT_EQ(Count("LevelFinished 1_1"), 1);
    EXPECT_EQ(Count("LevelEnded 1_1"), 1);
}

TEST_F(LevelStatesTest, ThePhasesSkippedInOneFrameLeaveNoTransitionBlockAndTouchNoLeftState) {
    Load("1_1");
    ROOT_Minigame* gameplay = engine::GameObject::create("Gameplay").addComponent<ROOT_Minigame>();
    levelManager->mainGameplay = gameplay;
    levelManager->sheetValid = false;
    levelManager->completed = true;
    // The mode's reset asks for the intro to be skipped: the intro state then moves on at once.
    levelManager->onCall = [this](const std::string& call) {
        if (call == "Reset") launcher->SetSkipIntro(true);
    };
    input->StartTransition();
    launcher->PrepareData();

    EXPECT_EQ(Top(), "Outro") << "init, intro and gameplay left in the frame they were entered";
    EXPECT_EQ(journal, (Journal{"LevelStarted 1_1", "CutsceneSkipped", "GameplaySkipped", "LevelGameplayClear"}));
    EXPECT_TRUE(launcher->LevelStateManager->DuringSetOrPush()) << "the outro's wait runs";
    Tick(2);
    EXPECT_FALSE(input->TransitionBlockActive());
    EXPECT_FALSE(launcher->LevelStateManager->DuringSetOrPush());
    EXPECT_EQ(journal.back(), "CutsceneStarted 1_1") << "the completed level's outro plays";
    EXPECT_EQ(Calls("CompleteLevel 1_1"), 1) << "completed by the skip only";
}

TEST_F(LevelStatesTest, TheSummaryIsUnseenAgainWhereTheMainGameplayIsReset) {
    struct Case {
        const char* label;
        bool skipIntro;
        std::string state;
    };
    const Case cases[] = {
        {"the intro starts", false, "Intro"},
        {"the gameplay starts after a skipped intro", true, "Gameplay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        launcher->Cleanup();
        Load("1_1");
        auto* core = engine::GameObject::create("Core").addComponent<Example::SummaryCore>();
        core->SeenSummary = true;
        levelManager->mainGameplay = core;
        bool seenAtReset = true;
        levelManager->onCall = [&](const std::string& call) {
            if (call == "Reset") seenAtReset = core->SeenSummary;
        };
        launcher->SetSkipIntro(c.skipIntro);
        launcher->PrepareData();
        ASSERT_EQ(Top(), c.state);
        EXPECT_FALSE(core->SeenSummary);
        EXPECT_FALSE(seenAtReset) << "unseen before the mode resets";
        levelManager->onCall = nullptr;
    }
}

TEST_F(LevelStatesTest, ALevelIsCompletedOnceWhetherItsGameplayRanOrWasSkipped) {
    struct Case {
        const char* label;
        bool skipIntro, skipGameplay, sheetValid;
        bool skipIntroOnReset;  // the intro state then moves on at once, to the gameplay state's skip
    };
    const Case cases[] = {
        {"played", true, false, true, false},
        {"skipped by its flag from the start", true, true, true, false},
        {"skipped for its sheet from the start", true, false, false, false},
        {"skipped for its sheet in the gameplay state", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        launcher->Cleanup();
        Load("1_1");
        levelManager->calls.clear();
        levelManager->mainGameplay = engine::GameObject::create("Gameplay").addComponent<ROOT_Minigame>();
        levelManager->sheetValid = c.sheetValid;
        levelManager->completed = true;
        levelManager->onCall = [&](const std::string& call) {
            if (call == "Reset" && c.skipIntroOnReset) launcher->SetSkipIntro(true);
        };
        launcher->SetSkipIntro(c.skipIntro);
        launcher->SetSkipGameplay(c.skipGameplay);
        Walk();
        EXPECT_EQ(Calls("CompleteLevel 1_1"), 1);
        levelManager->onCall = nullptr;
    }
}

TEST_F(LevelStatesTest, TheOutroOfALevelWithoutDataPlaysAndALeftOutroGoesNoFurther) {
    Load("1_1");
    levelManager->outroDelay = 1;
    launcher->SetSkipIntro(true);
    launcher->SetSkipGameplay(true);
    launcher->PrepareData();
    ASSERT_EQ(Top(), "Outro");
    launcher->LeaveStateAndClear(false);
    Tick(90);
    EXPECT_EQ(Top(), "none") << "the cleared outro set no state after its wait";
    EXPECT_EQ(Count("CutsceneStarted 1_1"), 0);

    profile->levels.erase("1_1");
    launcher->LoadOutroState();
    Tick(90);
    EXPECT_EQ(Count("CutsceneStarted 1_1"), 1) << "not completed, but no stored data";
}

}  // namespace
}  // namespace Root
