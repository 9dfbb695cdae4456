#include <gtest/gtest.h>

#include <string>

#include "app/tests/minigame_run_support.h"

namespace {

struct SpotLevel {
    std::string level;
    std::string minigame;
};

class MinigameSpotRun : public app::test::MinigameRun, public testing::WithParamInterface<SpotLevel> {};

// The workshop's spot-the-difference room and growing garden play themselves from --debug-level under the
// autoplay: every difference in play is pressed, the minigame is won with all three stars, and the level is
// completed and saved with them and the 30 points they pay.
TEST_P(MinigameSpotRun, TheLevelPlaysItsMinigameToAWinWithThreeStars) {
    const SpotLevel& spot = GetParam();
    const app::test::LevelRun run = playByAutoplay(spot.level);

    app::test::expectMinigameLevelWon(run, spot.level, spot.minigame);
    app::test::expectLinesInOrder(run.csv, {"Popup show.;Popup;MinigamePopup", "Popup hide.;Popup;MinigamePopup",
                                            "Popup show.;Popup;SummaryPopup"});
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
    EXPECT_EQ(run.output.find("DifferencesToHide!"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Workshop, MinigameSpotRun,
    testing::Values(SpotLevel{"4_12", "SpotTheDifference"}, SpotLevel{"4_13", "GrowingFlowers"}),
    [](const testing::TestParamInfo<SpotLevel>& info) { return "Level" + info.param.level; });

}  // namespace
