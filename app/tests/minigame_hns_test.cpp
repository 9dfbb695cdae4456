#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/tests/minigame_run_support.h"

namespace {

class HackNSlashStoryLevel : public app::test::MinigameRun {
protected:
    // The level by the debug autoplay for a number of frames: a plain workshop level has no summary to
    // end the run at.
    app::test::LevelRun playFor(const std::string& levelID, int frames) {
        app::Options options = onTheDemo();
        options.headless = true;
        options.debugLevel = levelID;
        options.autoplay = true;
        options.printPrefs = true;
        options.frames = frames;
        std::ostringstream out;
        app::test::LevelRun run;
        run.exitCode = app::runGame(options, out, out);
        run.output = out.str();
        run.csv = app::test::csvEventsOf(m_data);
        run.record = savedRecord(run.output, levelID);
        return run;
    }
};

// The story level 4_18: its intro's minigame row hands the spawned chef to the hack-and-slash minigame,
// which the autoplay ends after one frame; the intro goes on to its last line, the level's own gameplay
// starts, and the enemies left in the rooms stop with the run, so nobody kills the chef afterwards.
TEST_F(HackNSlashStoryLevel, TheIntrosMinigameRowRunsTheBrawlWithTheSpawnedChefAndTheLevelGoesOn) {
    const app::test::LevelRun run = playFor("4_18", 1500);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    app::test::expectLinesInOrder(run.csv, {"Level started;Level Name;4_18",
                                            "CutsceneStarted;ContentID;4_18",
                                            "MinigameStarted;Minigame;HackNSlash",
                                            "CutsceneFinished;ContentID;4_18",
                                            "GameplayStarted;LevelID;4_18"});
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
