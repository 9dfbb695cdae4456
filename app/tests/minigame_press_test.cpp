#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/tests/minigame_run_support.h"

namespace {

struct PressLevel {
    const char* level;
    const char* minigame;  // the minigame's object in the level's template, the level's goal
};

class PressMinigameLevels : public app::test::MinigameRun, public testing::WithParamInterface<PressLevel> {};

// Each workshop level of a press-and-hold minigame plays its minigame by itself to a win with all three
// stars, the level is completed with them, and it scores what the minigame paid: three stars of 10.
TEST_P(PressMinigameLevels, TheAutoplayWinsTheLevelsMinigameWithThreeStars) {
    const PressLevel& c = GetParam();
    const app::test::LevelRun run = playByAutoplay(c.level);

    app::test::expectMinigameLevelWon(run, c.level, c.minigame);
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
    EXPECT_EQ(run.output.find("Could not find chosen popup"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Workshop, PressMinigameLevels,
                         testing::Values(PressLevel{"4_3", "ClickButtonGame"}, PressLevel{"4_4", "PumpGame"},
                                         PressLevel{"4_5", "SlideGame"}, PressLevel{"4_6", "StruggleGame"}),
                         [](const testing::TestParamInfo<PressLevel>& info) {
                             return std::string("Level") + info.param.level;
                         });

// 4_3's intro is over within its first frame; the gameplay still lifts the curtain, so the workshop shows,
// dimmed, beside the popup rather than black.
TEST_F(PressMinigameLevels, TheSceneShowsBesideThePopupAfterAnIntroOverAtOnce) {
    app::Options options = onTheDemo();
    options.window = true;
    options.debugLevel = "4_3";
    // The gameplay starts at 5.75 s, frame 345; the curtain is up half a second later.
    options.frames = 420;
    const engine::test::TempFile shot("_scene.png");
    options.frameShots = {{420, shot.path().string()}};
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    const engine::test::Rgb wall = picture.at(engine::Vector2{100, 700});
    EXPECT_GT(wall.r + wall.g + wall.b, 60) << wall;
}

using PressStoryLevel = app::test::MinigameRun;

// The story level 4_7: its intro's quick-time row runs the quick-time minigame, which plays itself to its
// end without the popup; the intro then goes on to its last line and the level's goal, the tidy-up button,
// plays itself to a win that completes the level.
TEST_F(PressStoryLevel, TheIntrosQuickTimeRowEndsAndTheLevelGoesOnToItsGoal) {
    const app::test::LevelRun run = playByAutoplay("4_7");

    ASSERT_EQ(run.exitCode, 0) << run.output;
    app::test::expectLinesInOrder(run.csv, {"Level started;Level Name;4_7",
                                            "CutsceneStarted;ContentID;4_7",
                                            "MinigameStarted;Minigame;QteGame",
                                            // Not won: only a time reward wins, and the row has none.
                                            app::test::minigameFinishedLine("QteGame", false, 3),
                                            "CutsceneFinished;ContentID;4_7",
                                            "GameplayStarted;LevelID;4_7",
                                            app::test::minigameFinishedLine("TidyUpGame", true, 3),
                                            "Level complete.;Level name / First complete;4_7;True"});
    EXPECT_EQ(run.output.find("QTE cannot find"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Unrecognized base timeline event"), std::string::npos) << run.output;
}

}  // namespace
