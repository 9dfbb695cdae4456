#include <gtest/gtest.h>

#include <string>

#include "app/tests/minigame_run_support.h"

namespace {

using HackNSlashStoryLevel = app::test::MinigameRun;

// The story level 4_18: its intro's minigame row hands the spawned chef to the hack-and-slash minigame,
// which the autoplay ends after one frame; the intro goes on to its last line, the level's goal, the tidy-up
// button, is won, and the enemies left in the rooms stop with the run, so nobody kills the chef afterwards.
TEST_F(HackNSlashStoryLevel, TheIntrosMinigameRowRunsTheBrawlWithTheSpawnedChefAndTheLevelGoesOn) {
    const app::test::LevelRun run = playByAutoplay("4_18");

    ASSERT_EQ(run.exitCode, 0) << run.output;
    app::test::expectLinesInOrder(run.csv, {"Level started;Level Name;4_18",
                                            "CutsceneStarted;ContentID;4_18",
                                            "MinigameStarted;Minigame;HackNSlash",
                                            "CutsceneFinished;ContentID;4_18",
                                            "GameplayStarted;LevelID;4_18",
                                            app::test::minigameFinishedLine("TidyUpGame", true, 3),
                                            "Level complete.;Level name / First complete;4_18;True"});
    for (const char* absent : {"Minigame Hack N Slash", "cannot find QTE", "Unrecognized base timeline event"}) {
        EXPECT_EQ(run.output.find(absent), std::string::npos) << absent << "\n" << run.output;
    }
    for (const std::string& line : run.csv) {
        EXPECT_EQ(line.find("Popup show.;Popup;ConfirmationPopup"), std::string::npos) << "the chef was killed";
    }
    ASSERT_TRUE(run.record.is_object()) << "no saved record of 4_18";
    EXPECT_EQ(run.record.value("introWatched", 0), 2) << run.record.dump();
    EXPECT_EQ(run.record.value("levelType", std::string()), "E") << run.record.dump();
}

}  // namespace
