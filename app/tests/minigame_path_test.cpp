#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/tests/minigame_run_support.h"

namespace {

class MinigamePath : public app::test::MinigameRun {
protected:
    // The level played by the shipped input file instead of the autoplay, headless, to a few seconds after
    // the file's last event.
    app::test::LevelRun playByInput(const std::string& levelID, const std::string& inputFile) {
        app::Options options = onTheDemo();
        options.headless = true;
        options.debugLevel = levelID;
        options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/") + inputFile;
        options.printPrefs = true;
        std::ostringstream out;
        app::test::LevelRun run;
        run.exitCode = app::runGame(options, out, out);
        run.output = out.str();
        run.csv = app::test::csvEventsOf(m_data);
        run.record = savedRecord(run.output, levelID);
        return run;
    }
};

// Workshop level 4_10's pipe board turns every tile into place by itself and wins with all three stars.
TEST_F(MinigamePath, TheBuildPathLevelPlaysItselfToAWinWithThreeStars) {
    const app::test::LevelRun run = playByAutoplay("4_10");
    app::test::expectMinigameLevelWon(run, "4_10", "BuildPath");
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
}

// Workshop level 4_11's buttons are played by the base autoplay, which finishes the run at once.
TEST_F(MinigamePath, TheButtonSequenceLevelPlaysItselfToAWinWithThreeStars) {
    const app::test::LevelRun run = playByAutoplay("4_11");
    app::test::expectMinigameLevelWon(run, "4_11", "ButtonSequence");
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
}

// The shipped input taps each tile of 4_10 into place through the minigame popup's picture; the last tap
// wins the board well inside the three-star time.
TEST_F(MinigamePath, TheShippedInputWinsTheBuildPathLevelByClicks) {
    const app::test::LevelRun run = playByInput("4_10", "workshop_build_path.json");
    app::test::expectMinigameLevelWon(run, "4_10", "BuildPath");
}

}  // namespace
