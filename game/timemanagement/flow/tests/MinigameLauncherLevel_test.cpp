/*
 * Starts a minigame from a station inside a running level and checks the hand-over both ways. The
 * launcher makes the minigame the level manager's current gameplay and pauses the gameplay core
 * and the timeline; ending the run brings the core back and resumes both. The tests share one
 * wired level and read the outcome from two callback counters and the core's score.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_MinigameReward.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/stations/MinigameLauncher.h"

namespace Minigames {
namespace {

using Root::testing_support::MinigameGears;

// A running time-management level in the base scene's UI: its level manager ticks the mode's gameplay
// core while the story timeline plays, and a station launches the gears minigame for coins.
class MinigameLauncherLevelTest : public testing::Test, public Root::testing_support::MinigameScene {
protected:
    // The members below are already built when this body runs, so it only has to connect them. The
    // launcher needs both its minigame and its reward before a test starts it.
    MinigameLauncherLevelTest() {
        loop.tick(0.1);  // the level manager takes its slot in the mode's model
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        story.SetCurrentTimeline(&timeline);
        level.SetCurrentGameplay(&core);
        launcher.singleMinigame = &gears;
        launcher.reward = &coins;
    }

    TimeManagement::TM_LevelManager& level =
        *engine::GameObject::create("TimeManagement").addComponent<TimeManagement::TM_LevelManager>();
    TimeManagement::TM_GameplayCore& core =
        *engine::GameObject::create("Gameplay").addComponent<TimeManagement::TM_GameplayCore>();
    Root::ROOT_LevelLauncher& story = *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    Root::ROOT_Timeline& timeline = *engine::GameObject::create("Timeline").addComponent<Root::ROOT_Timeline>();
    MinigameGears& gears = AddMinigame("Gears");
    // The last argument is the coins paid per star, so a three-star run gives 3 x 5 = 15.
    Root::ROOT_CoinReward& coins = AddReward<Root::ROOT_CoinReward>(90, 60, 30, 5);
    MinigameLauncher& launcher = *engine::GameObject::create("Stove").addComponent<MinigameLauncher>();
    int successes = 0;
    int fails = 0;
};

TEST_F(MinigameLauncherLevelTest, TheLevelHoldsStillWhileTheMinigameRunsAndAWonRunPaysAndResumesIt) {
    launcher.OnActionStart(nullptr, [this] { ++successes; }, [this] { ++fails; });
    EXPECT_EQ(level.CurrGameplay(), &gears);
    EXPECT_TRUE(core.IsPaused);
    EXPECT_TRUE(timeline.IsPaused());
    EXPECT_TRUE(level.MinigameIsActive());

    // Passing false still ends the run as a success: the success callback fires once and the
    // reward is paid.
    gears.OnMinigameFinish(false);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(level.CurrGameplay(), &core);
    EXPECT_FALSE(core.IsPaused);
    EXPECT_FALSE(timeline.IsPaused());
    EXPECT_FALSE(level.MinigameIsActive());
    EXPECT_EQ(core.score, 15u) << "three stars of five coins";
}

TEST_F(MinigameLauncherLevelTest, AnInterruptedRunPaysNothingButStillResumesTheLevel) {
    launcher.OnActionStart(nullptr, [this] { ++successes; }, [this] { ++fails; });
    // Closing takes the fail callback instead, and the score stays at 0 because no reward is
    // given.
    gears.OnCloseMiniGameByX();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(core.score, 0u);
    EXPECT_FALSE(core.IsPaused);
    EXPECT_FALSE(timeline.IsPaused());
}

}  // namespace
}  // namespace Minigames
