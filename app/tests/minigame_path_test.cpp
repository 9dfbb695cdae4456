#include <gtest/gtest.h>

#include <string>

#include "app/tests/minigame_run_support.h"

namespace {

using MinigamePath = app::test::MinigameRun;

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
