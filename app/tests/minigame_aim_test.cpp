#include <gtest/gtest.h>

#include <string>

#include "app/tests/minigame_run_support.h"

namespace {

class MinigameAimRun : public app::test::MinigameRun {};

// The workshop's parts launcher plays itself from --debug-level under the autoplay: one frame of the board,
// then the run ends as won with all three stars, and the level is completed and saved with them and the
// 30 points they pay.
TEST_F(MinigameAimRun, TheLevelFinishesItsMinigameAsWonWithThreeStars) {
    const app::test::LevelRun run = playByAutoplay("4_17");

    app::test::expectMinigameLevelWon(run, "4_17", "Aim");
    app::test::expectLinesInOrder(run.csv, {"Popup show.;Popup;MinigamePopup", "Popup hide.;Popup;MinigamePopup",
                                            "Popup show.;Popup;SummaryPopup"});
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
    EXPECT_EQ(run.output.find("objectsToShoot has"), std::string::npos) << run.output;
}

}  // namespace
